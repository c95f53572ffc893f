/*
 * Turns the command-line words into an Arguments value, or throws UsageError at the first thing
 * that is wrong. Parser goes through the words once, filling result_ from the options and
 * collecting the rest in positional_. Only then are the command and its files taken from
 * positional_ and the options judged against the command, since an option may stand before the
 * command it belongs to. Zero or an empty string in a field means that its option was not given,
 * which is how repeated and misplaced options are noticed. The help text stands at the end.
 */
#include "cli/arguments.h"

#include "core/model/editor_state.h"
#include "core/model/tables.h"
#include "core/model/text.h"

#include <algorithm>
#include <map>
#include <optional>

namespace pelvar::cli {

namespace {

// A command added here takes exactly one file and refuses -o, the edits and the render options
// until CheckFileCount and CheckCommandOptions name it.
const std::map<std::string, Command> kCommands = {
    {"dump", Command::Dump},       {"info", Command::Info},   {"save", Command::Save},
    {"convert", Command::Convert}, {"check", Command::Check}, {"render", Command::Render},
    {"diff", Command::Diff},
};

// The version's digits as one number, 1.2 as 12. The messages of SetTarget and CheckCommandOptions
// and the help text spell the list out by hand, so they must change with it.
const std::map<std::string, int> kTargetVersions = {{"1.1", 11}, {"1.2", 12}, {"1.3", 13}};

// Word 0 is left out because page 0 in Arguments means that --page was not given. The keys are
// views, so the words they point to must outlive the map.
const std::map<std::string_view, int, std::less<>> kPages = {
    {PreviewPageWords[1], 1}, {PreviewPageWords[2], 2}, {PreviewPageWords[3], 3}};
constexpr int kLastScale = kLastPreviewScale;

// Walks the arguments; options may stand before or after the command.
class Parser {
public:
    explicit Parser(const std::vector<std::string>& args) : args_(args) {}

    // next_ is already past the argument when Take runs, so Value finds the option's value there.
    // A "--" right after an option that needs a value is therefore that value, not the end of the
    // options.
    Arguments Parse() {
        // After "--" every argument is a command or a file, as after getopt's: "-x" a file.
        while (next_ < args_.size() && args_[next_] != "--")
            Take(args_[next_++]);
        // next_ stands on the "--" itself, hence the + 1; when it is the last argument the range
        // is empty and nothing is added.
        if (next_ < args_.size())
            positional_.insert(positional_.end(), args_.begin() + ptrdiff_t(next_) + 1,
                               args_.end());
        // Help and version need no command or file, so Check is skipped and result_.command keeps
        // its default, which says nothing about what was typed. Errors met in Take, such as an
        // unknown option, are thrown even with --help.
        if (result_.help || result_.version)
            return result_;
        Check();
        return result_;
    }

private:
    // Options are compared whole: "--to=1.2" is not split and ends as an unknown option. A lone
    // "-" and an empty argument count as positional. The test for a leading dash must stay behind
    // the known options, or it would refuse them all.
    void Take(const std::string& arg) {
        if (arg == "--help" || arg == "-h")
            result_.help = true;
        else if (arg == "--data")
            SetOnce(result_.dataDir, Value(arg), arg);
        else if (arg == "--vga" || arg == "--qvga")
            SetVariant(arg == "--vga");
        else if (arg == "--tab")
            result_.tab = true;
        else if (arg == "-o")
            SetOnce(result_.output, Value(arg), arg);
        else if (arg == "--to")
            SetTarget(Value(arg));
        else if (arg == "--set")
            result_.edits.push_back(ParseEdit(Edit::Kind::Value, Value(arg)));
        else if (arg == "--comment")
            result_.edits.push_back(ParseEdit(Edit::Kind::Comment, Value(arg)));
        else if (arg == "--version")
            result_.version = true;
        else if (arg == "--json")
            result_.json = true;
        else if (arg == "--all")
            result_.all = true;
        else if (arg == "--page")
            SetPage(Value(arg));
        else if (arg == "--scale")
            SetScale(Value(arg));
        else if (arg == "--all-scales")
            result_.allScales = true;
        else if (arg == "--brushes")
            SetOnce(result_.brushes, Value(arg), arg);
        else if (arg.size() > 1 && arg.front() == '-')
            throw UsageError("неизвестный ключ: " + arg);
        else
            positional_.push_back(arg);
    }

    // Takes the next argument whatever it looks like, so "-o -" gives "-" as the output. Moving
    // next_ on keeps the loop in Parse from taking the value for an argument of its own.
    const std::string& Value(const std::string& option) {
        if (next_ >= args_.size())
            throw UsageError("ключу " + option + " нужно значение");
        return args_[next_++];
    }

    // An empty field is the only sign that the option has not been given yet. An empty value is
    // refused because, once stored, it would look like no option at all and let a second one pass.
    static void SetOnce(std::string& field, const std::string& value, const std::string& option) {
        if (!field.empty())
            throw UsageError("ключ " + option + " задан дважды");
        if (value.empty())
            throw UsageError("ключу " + option + " нужно значение");
        field = value;
    }

    // variant_ is needed beside result_.vga, whose default of true cannot tell a typed --vga from
    // none. Repeating the same key is accepted; only the two together throw.
    void SetVariant(bool vga) {
        if (variant_ && *variant_ != vga)
            throw UsageError("ключи --vga и --qvga исключают друг друга");
        variant_ = vga;
        result_.vga = vga;
    }

    void SetTarget(const std::string& value) {
        const auto found = kTargetVersions.find(value);
        if (found == kTargetVersions.end())
            throw UsageError("ключ --to принимает 1.1, 1.2 или 1.3, а не " + value);
        // No entry of the table is 0, so 0 can mean not given. Naming the same version twice is
        // refused too.
        if (result_.targetVersion != 0)
            throw UsageError("ключ --to задан дважды");
        result_.targetVersion = found->second;
    }

    void SetPage(const std::string& value) {
        const auto found = kPages.find(value);
        if (found == kPages.end())
            throw UsageError("ключ --page принимает map, route или satellites, а не " + value);
        if (result_.page != 0)
            throw UsageError("ключ --page задан дважды");
        result_.page = found->second;
    }

    void SetScale(const std::string& value) {
        const std::optional<int32_t> scale = ParseDecimal(value);
        // The range starts at 1, which keeps 0 free to mean that --scale was not given.
        if (!scale || *scale < 1 || *scale > kLastScale)
            throw UsageError("ключ --scale принимает числа от 1 до " + std::to_string(kLastScale) +
                             ", а не " + value);
        if (result_.scale != 0)
            throw UsageError("ключ --scale задан дважды");
        result_.scale = *scale;
    }

    // KEY=TEXT or, for a value, KEY[k]=TEXT.
    static Edit ParseEdit(Edit::Kind kind, const std::string& argument) {
        const std::string option = kind == Edit::Kind::Value ? "--set" : "--comment";
        // The first '=' splits the argument, so the text may hold others: KEY=a=b gives the key
        // KEY and the text a=b. The text may also be empty, as in KEY=.
        const size_t equals = argument.find('=');
        if (equals == std::string::npos)
            throw UsageError("ключу " + option +
                             " нужно KEY=" + (kind == Edit::Kind::Value ? "VALUE" : "TEXT"));
        // The index starts as 1, so KEY=x edits the same value as KEY[1]=x. At this point the key
        // still includes the brackets, if there are any.
        Edit edit{kind, argument.substr(0, equals), 1, argument.substr(equals + 1)};
        // Only the part before '=' is searched, so brackets in the text are left alone.
        const size_t bracket = edit.key.find('[');
        if (bracket != std::string::npos) {
            if (kind == Edit::Kind::Comment)
                throw UsageError("ключ --comment не принимает индекса: " + edit.key);
            // The index has to be read before the key is cut: from KEY[3] the part "[3]" gives 3,
            // then erase leaves KEY.
            edit.index = ParseIndex(edit.key.substr(bracket));
            edit.key.erase(bracket);
        }
        // Tested after the cut, so that "[2]=x" is refused just as "=x" is.
        if (edit.key.empty())
            throw UsageError("ключу " + option + " нужен KEY: " + argument);
        return edit;
    }

    // "[k]" with k = 1..30.
    static int ParseIndex(const std::string& text) {
        // More than two characters means at least one between the brackets. "[]", "[3" and "[3]x"
        // give no number and end in the same error as an index out of range.
        const std::optional<int32_t> k = text.size() > 2 && text.back() == ']'
                                             ? ParseDecimal(text.substr(1, text.size() - 2))
                                             : std::nullopt;
        if (!k || *k < 1 || *k > kValueCount)
            throw UsageError("индекс в " + text + " должен быть от 1 до " +
                             std::to_string(kValueCount));
        return *k;
    }

    // The order matters: both checks below read result_.command, and CheckFileCount has to refuse
    // an empty list before front() is called on it. For "info a b" the files are a and b, and file
    // is a.
    void Check() {
        if (positional_.empty())
            throw UsageError("не задана команда");
        const auto command = kCommands.find(positional_[0]);
        if (command == kCommands.end())
            throw UsageError("неизвестная команда: " + positional_[0]);
        result_.command = command->second;
        result_.files.assign(positional_.begin() + 1, positional_.end());
        CheckFileCount();
        result_.file = result_.files.front();
        CheckCommandOptions();
    }

    // diff takes two files, check and info one or more, every other command one.
    void CheckFileCount() const {
        const bool diff = result_.command == Command::Diff;
        const bool several = result_.command == Command::Check || result_.command == Command::Info;
        const std::vector<std::string>& files = result_.files;
        // An empty name, which a shell passes for "", counts as a missing file wherever it stands
        // in the list.
        const bool empty = std::any_of(files.begin(), files.end(),
                                       [](const std::string& file) { return file.empty(); });
        // diff is settled first, with a message of its own; a diff that gets past this has two
        // named files, so the tests below let it through.
        if (diff && (files.size() != 2 || empty))
            throw UsageError("команде diff нужны два файла: A B");
        if (files.empty() || empty)
            throw UsageError("команде " + positional_[0] + " нужен FILE");
        if (!diff && !several && files.size() > 1)
            throw UsageError("лишний аргумент: " + files[1] + " (команда " + positional_[0] +
                             " работает с одним файлом)");
    }

    // Options that only some commands take are refused with the others rather than ignored;
    // --data, --tab and the screen variant are not tested and go with every command. A new option
    // needs a default here that no typed value can equal.
    void CheckCommandOptions() const {
        const bool renders = result_.command == Command::Render;
        const bool writes = result_.command == Command::Save || result_.command == Command::Convert;
        if ((writes || renders) && result_.output.empty())
            throw UsageError("команде " + positional_[0] + " нужен -o OUT");
        if (!writes && !renders && (!result_.output.empty() || !result_.edits.empty()))
            throw UsageError("команда " + positional_[0] + " не принимает -o, --set и --comment");
        if (renders && !result_.edits.empty())
            throw UsageError("команда render не принимает --set и --comment");
        if (!renders && (result_.page != 0 || result_.scale != 0))
            throw UsageError("команда " + positional_[0] + " не принимает --page и --scale");
        if (!renders && !result_.brushes.empty())
            throw UsageError("команда " + positional_[0] + " не принимает --brushes");
        if (!renders && result_.allScales)
            throw UsageError("команда " + positional_[0] + " не принимает --all-scales");
        // Page 1 is the map, which the sheet draws anyway, so --page map may stand beside
        // --all-scales while pages 2 and 3 may not. Even --scale 1 is refused, as the field is 0
        // only when nothing was typed.
        if (result_.allScales && (result_.scale != 0 || result_.page > 1))
            throw UsageError("ключ --all-scales рисует карту во всех масштабах и не принимает "
                             "--scale и --page route|satellites");
        const bool converts = result_.command == Command::Convert;
        if (converts && result_.targetVersion == 0)
            throw UsageError("команде convert нужен --to 1.1, 1.2 или 1.3");
        if (!converts && result_.targetVersion != 0)
            throw UsageError("команда " + positional_[0] + " не принимает --to");
        // check takes both --json and --all; diff passes this test as well and has --all refused
        // by the next one.
        const bool json = result_.command == Command::Check || result_.command == Command::Diff;
        if (!json && (result_.json || result_.all))
            throw UsageError("команда " + positional_[0] + " не принимает --json и --all");
        if (result_.command == Command::Diff && result_.all)
            throw UsageError("команда diff не принимает --all");
    }

    // A reference, not a copy: the vector must outlive the parser.
    const std::vector<std::string>& args_;
    // The first argument not yet taken, moved on by both Parse and Value.
    size_t next_ = 0;
    // The command, then the files, in the order typed.
    std::vector<std::string> positional_;
    std::optional<bool> variant_;
    Arguments result_;
};

} // namespace

Arguments ParseArguments(const std::vector<std::string>& args) {
    return Parser(args).Parse();
}

std::string UsageText() {
    // The literal is broken so that PELVAR_DATA_FROM_PROGRAM, which must expand to a string
    // literal, is joined into it at compile time. The versions and the limits 29 and 30 are typed
    // by hand and must follow kTargetVersions, kLastScale and kValueCount.
    return R"(Использование: pelvar-cli [--data DIR] [--vga | --qvga] [--tab] COMMAND ...

Команды:
  dump FILE                        модель после загрузки FILE, в JSON на стандартный вывод
  info FILE...                     версия, число объектов, строки без записи каталога
                                   (несколько файлов: каждый под заголовком ==> FILE <==)
  save FILE -o OUT [EDITS]         загрузить, применить EDITS, записать OUT, как сохраняет
                                   редактор
  convert FILE --to V -o OUT [EDITS]
                                   загрузить, применить EDITS, записать OUT в версии V
                                   (1.1, 1.2 или 1.3)
  check FILE... [--json] [--all]   что пойдёт не так: строки FILE:LINE: error|warning: сообщение
                                   (--json: массив JSON, для нескольких файлов массив
                                   {file, findings}; --all: также параметры, которых нет
                                   в файле); код выхода 1, если есть ошибка
  diff A B [--json]                различия параметров двух файлов: подпись, ключ, масштаб
                                   1.4, значения в A (<) и в B (>); строки без параметра
                                   (--json: массив {key, caption, row, a, b}); код выхода
                                   0 файлы одинаковы, 1 различаются, 2 файл не прочитан
  render FILE -o OUT.png [--page map|route|satellites] [--scale N] [--brushes STRIP.png]
                                   одна страница просмотра, как её показывает окно просмотра
                                   редактора (по умолчанию карта в масштабе 1, 5 м; N от 1
                                   до 29); --brushes: шаблоны кистей полигонов из полосы PNG
                                   квадратных плиток, как их берут настройки редактора
  render FILE --all-scales -o SHEET.png [--brushes STRIP.png]
                                   для версии 1.4: карта во всех 29 масштабах на одном листе,
                                   каждая с названием своего масштаба

Ключи:
  --data DIR   папка файлов каталога и дерева параметров
               (по умолчанию папка программы, затем )" PELVAR_DATA_FROM_PROGRAM R"( рядом с ней)
  --vga        загрузить для экранов VGA (по умолчанию)
  --qvga       загрузить для экранов QVGA
  --tab        соединять слова составленных значений табуляцией, а не пробелом
  -o -         записать то, что делают save, convert и render, на стандартный вывод
  --version    показать версию pelvar-cli
  --help       показать эту справку
  --           дальше только команда и файлы, также с именами, начинающимися с -

EDITS, в заданном порядке:
  --set KEY=VALUE      значение параметра с ключом KEY
  --set KEY[k]=VALUE   значение k (от 1 до 30) этого параметра; пустое VALUE очищает его
  --comment KEY=TEXT   комментарий этого параметра
)";
}

} // namespace pelvar::cli
