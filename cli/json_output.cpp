/*
 * Writes JSON in pieces, so that a long array need not exist in memory as a whole. JsonArrayWriter
 * puts brackets, separators and indentation around values that arrive either as JSON objects
 * through Add or as ready text through Next. Both ways share the same state, so they can be mixed,
 * and Close has to come last.
 */
#include "cli/json_output.h"

#include "cli/plain_bytes.h"

#include <string>

namespace pelvar::cli {

void WriteNestedJson(std::ostream& out, const nlohmann::ordered_json& value, size_t depth) {
    // Straight to the stream, as dump(2) would make it as a text: a value that holds a long word
    // of the file (a NUL is six characters in JSON) would take several times its memory as one.
    nlohmann::detail::serializer<nlohmann::ordered_json> serializer(
        nlohmann::detail::output_adapter<char>(out), ' ');
    // Pretty printing, non-ASCII left as it is, two spaces a level. At depth 1 the members stand
    // at four spaces and the closing brace at two.
    serializer.dump(value, true, false, 2, static_cast<unsigned>(2 * depth));
}

void WriteJsonArray(std::ostream& out, size_t count,
                    const std::function<nlohmann::ordered_json(size_t)>& value, size_t depth) {
    JsonArrayWriter array(out, depth);
    for (size_t i = 0; i < count; ++i)
        array.Add(value(i));
    array.Close();
}

void AppendJsonString(std::string& json, std::string_view utf8) {
    json += '"';
    AppendJsonStringContent(json, utf8);
    json += '"';
}

void AppendJsonStringContent(std::string& json, std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Start of the run not yet copied: plain stretches are appended whole, and only special bytes
    // are handled singly.
    size_t from = 0;
    for (size_t i = NextSpecialByte(utf8, 0, '"', '\\'); i < utf8.size();
         i = NextSpecialByte(utf8, i + 1, '"', '\\')) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        json.append(utf8, from, i - from);
        from = i + 1;
        switch (byte) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\b':
            json += "\\b";
            break;
        case '\t':
            json += "\\t";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\f':
            json += "\\f";
            break;
        case '\r':
            json += "\\r";
            break;
        default: {
            // Byte 0x1F gives the digits 1 and f, after two fixed zeros. The array has no
            // terminating NUL, hence the explicit length.
            const char escaped[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
            json.append(escaped, sizeof escaped);
        }
        }
    }
    json.append(utf8, from);
}

// At depth 0 the first value gets a bracket, a line feed and two spaces; later ones get a comma, a
// line feed and the same indent.
void JsonArrayWriter::StartValue(std::string& text) {
    if (empty_) {
        text += "[\n";
        text.append(2 * depth_ + 2, ' ');
        separator_ = ",\n" + std::string(2 * depth_ + 2, ' ');
        empty_ = false;
        return;
    }
    text += separator_;
}

void JsonArrayWriter::WritePending() {
    out_.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
    pending_.clear();
}

void JsonArrayWriter::Add(const nlohmann::ordered_json& value) {
    // Text gathered through Next comes before this value and must go out first.
    WritePending();
    std::string start;
    StartValue(start);
    out_ << start;
    WriteNestedJson(out_, value, depth_ + 1);
}

// The caller appends exactly one value to the result before the next call, since the separator is
// already in place. A block may exceed 64 KB by its last value.
std::string& JsonArrayWriter::Next() {
    constexpr size_t kBlock = 64 * 1024;
    if (pending_.size() >= kBlock)
        WritePending();
    StartValue(pending_);
    return pending_;
}

void JsonArrayWriter::Close() {
    WritePending();
    if (empty_)
        out_ << "[]";
    else
        out_ << "\n" << std::string(2 * depth_, ' ') << "]";
}

} // namespace pelvar::cli
