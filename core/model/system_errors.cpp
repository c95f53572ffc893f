/*
 * Words errors for the user: errno values through a switch with the system's message as the
 * fallback, and exhausted memory through a test of the exception's type and a text that may name a
 * file.
 */
#include "core/model/system_errors.h"

#include <cerrno>
#include <new>
#include <stdexcept>
#include <system_error>

namespace pelvar {

std::string SystemErrorText(int error) {
    switch (error) {
    case ENOENT:
        return "нет такого файла или папки";
    case EACCES:
    case EPERM:
        return "доступ запрещён";
    case ENOSPC:
        return "на диске нет места";
    case EDQUOT:
        return "превышена дисковая квота";
    case EFBIG: // beyond the size limit of the file system or of the process
        return "файл слишком велик";
    case EROFS:
        return "файловая система только для чтения";
    case EISDIR:
        return "это папка";
    case ENOTDIR:
        return "часть пути не является папкой";
    case ENAMETOOLONG:
        return "слишком длинное имя";
    case ELOOP:
        return "слишком много символических ссылок";
    case EIO:
        return "ошибка ввода-вывода";
    case EBADF:
        return "файл закрыт или открыт не для этой операции";
    case EPIPE:
        return "канал закрыт с другой стороны";
    default:
        // generic_category takes the number as a POSIX errno value, so a code without a
        // translation still gives a reason.
        return std::generic_category().message(error);
    }
}

std::string NotRegularFileText() {
    return "это не обычный файл";
}

bool IsOutOfMemory(const std::exception& error) {
    // A pointer dynamic_cast gives null on a mismatch instead of throwing. Types derived from
    // bad_alloc, such as bad_array_new_length, match too.
    return dynamic_cast<const std::bad_alloc*>(&error) != nullptr ||
           dynamic_cast<const std::length_error*>(&error) != nullptr;
}

std::string OutOfMemoryText(const std::string& path) {
    // An empty path means there is no file to name.
    if (path.empty())
        return "Не хватило памяти.";
    return "Не хватило памяти для работы с файлом \"" + path + "\".";
}

} // namespace pelvar
