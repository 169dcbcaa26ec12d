/*
 * Turns a system error number into a sentence to show the user. Numbers that mean the same to a
 * user share one text, and those without a text of their own get the C library's from strerror.
 */
#include "platform/system_reason.h"

#include <cerrno>
#include <cstring>

namespace plat {

std::string SystemReason(int error) {
    switch (error) {
        case ENOENT:
            return "Die Datei oder der Ordner existiert nicht.";
        case ENOTDIR:
            return "Ein Teil des Pfads ist kein Ordner.";
        case EACCES:
        case EPERM:
            return "Zugriff verweigert: keine Berechtigung für diese Datei oder diesen Ordner.";
        case EISDIR:
            return "Das ist ein Ordner, keine Datei.";
        // A used-up quota is reported as a full disk too, though the disk itself may still have
        // space.
        case ENOSPC:
        case EDQUOT:
            return "Der Datenträger ist voll.";
        case EROFS:
            return "Der Datenträger ist schreibgeschützt.";
        case ENAMETOOLONG:
            return "Der Dateiname ist zu lang.";
        case EFBIG:
            return "Die Datei ist zu groß.";
        case EBUSY:
        case ETXTBSY:
            return "Die Datei wird gerade von einem anderen Programm benutzt.";
        default:
            return std::strerror(error);
    }
}

}  // namespace plat
