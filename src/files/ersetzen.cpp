/*
 * Replaces files by writing a temporary file in the target's folder and renaming it over the
 * target, and reads small files up to a size limit; both report failures as German reasons.
 * FehlerGrund turns errno values into those texts. TemporaererName and EigeneZwischendatei share
 * the ".kl-" + 24 hex digits + ".tmp" pattern, so VerwaisteZwischendateienEntfernen can recognise
 * temporaries left by interrupted saves; the POSIX DateiErsetzen calls it before each save.
 * Windows and POSIX have separate versions of writing and reading.
 */
#include "files/ersetzen.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kl {
namespace fs = std::filesystem;

// EEXIST and ENOTEMPTY share one text, because rename reports either of them for a non-empty
// directory in the target's place. Values without a text of their own fall back to the system's
// message.
std::string FehlerGrund(int fehler) {
    switch (fehler) {
        case ENOSPC:
            return "Auf dem Datenträger ist kein Platz mehr";
#ifdef EDQUOT
        case EDQUOT:
            return "Der Speicherplatz des Benutzers ist erschöpft";
#endif
        case EFBIG:
            return "Die Datei wird für den Datenträger zu groß";
        case EACCES:
        case EPERM:
            return "Keine Berechtigung";
        case EROFS:
            return "Der Datenträger ist schreibgeschützt";
        case ENOENT:
            return "Die Datei oder das Verzeichnis gibt es nicht";
        case ENOTDIR:
            return "Ein Teil des Pfades ist kein Verzeichnis";
        case EISDIR:
            return "Dort steht ein Verzeichnis";
        case ENOTEMPTY:
        case EEXIST:
            return "Dort steht ein Verzeichnis, das nicht leer ist";
        case ENAMETOOLONG:
            return "Der Name ist zu lang";
        case ELOOP:
            return "Verweise führen im Kreis";
        case EIO:
            return "Ein-/Ausgabefehler des Datenträgers";
        case EBADF:
            return "Die Ausgabe ist geschlossen";
        case EPIPE:
            return "Der Empfänger der Ausgabe ist beendet";
        case EXDEV:
            return "Ziel und Zwischendatei liegen auf verschiedenen Datenträgern";
        default:
            return std::system_category().message(fehler);
    }
}

namespace {

std::string Systemgrund(int fehler) { return FehlerGrund(fehler); }

// A short name of our own: independent of the length of the target's name, so
// that names near the file-name limit still get their file.
fs::path TemporaererName(const fs::path& ziel) {
    // Three random values printed with %08x give the 24 lowercase hex digits EigeneZwischendatei
    // expects, for a 32-bit unsigned int. Because the file sits beside the target, the final
    // rename stays on one file system.
    std::random_device zufall;
    char kennung[40];
    std::snprintf(kennung, sizeof kennung, ".kl-%08x%08x%08x.tmp", zufall(), zufall(), zufall());
    const fs::path verzeichnis = ziel.parent_path();
    return verzeichnis.empty() ? fs::path(kennung) : verzeichnis / kennung;
}

}  // namespace

bool EigeneZwischendatei(const std::string& name) {
    // Exactly 32 characters: ".kl-" at 0..3, hex digits at 4..27, ".tmp" at 28..31. Uppercase hex
    // is rejected, matching the lowercase output of %x.
    if (name.size() != 32 || name.rfind(".kl-", 0) != 0 || name.compare(28, 4, ".tmp") != 0) return false;
    for (std::size_t i = 4; i < 28; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

int VerwaisteZwischendateienEntfernen(const fs::path& verzeichnis, std::chrono::seconds alter) {
    int entfernt = 0;
    std::error_code ec;
    const auto jetzt = fs::file_time_type::clock::now();
    fs::directory_iterator it(verzeichnis.empty() ? fs::path(".") : verzeichnis, ec);
    // An error opening or advancing the directory ends the walk, and the count so far is returned.
    for (const fs::directory_iterator ende; !ec && it != ende; it.increment(ec)) {
        std::error_code ec2;
        if (!EigeneZwischendatei(it->path().filename().string())) continue;
        // Only plain files of our own pattern, and only those no writer can still be busy with.
        if (!fs::is_regular_file(fs::symlink_status(it->path(), ec2))) continue;
        const auto zeit = fs::last_write_time(it->path(), ec2);
        // A file whose time cannot be read is kept, and so is one written within the last `alter`.
        if (ec2 || jetzt - zeit < alter) continue;
        if (fs::remove(it->path(), ec2)) ++entfernt;
    }
    return entfernt;
}

#ifdef _WIN32

std::optional<std::string> DateiErsetzen(const fs::path& ziel, std::string_view inhalt) {
    const fs::path tmp = TemporaererName(ziel);
    {
        // Binary mode keeps the bytes unchanged. Both the stream state after close and the size on
        // disk must agree before the target is touched.
        std::ofstream f(tmp, std::ios::binary);
        f.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        f.close();
        std::error_code ec;
        if (!f || fs::file_size(tmp, ec) != inhalt.size()) {
            fs::remove(tmp, ec);
            return std::string("Die Datei wurde nicht vollständig geschrieben.");
        }
    }
    std::error_code ec;
    // fs::rename replaces an existing target.
    fs::rename(tmp, ziel, ec);
    if (ec) {
        // The message is taken before remove reuses ec.
        const std::string grund = ec.message();
        fs::remove(tmp, ec);
        return grund;
    }
    return std::nullopt;
}

KleineDatei KleineDateiLesen(const fs::path& pfad, std::size_t hoechstens) {
    std::error_code ec;
    const auto st = fs::status(pfad, ec);
    // If status fails, st does not count as existing, so the file is reported as missing.
    if (!fs::exists(st)) return KleineDateiFehlt{};
    if (!fs::is_regular_file(st)) return KleineDateiFehler{"Das ist keine gewöhnliche Datei."};
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return KleineDateiFehler{"Die Datei kann nicht geöffnet werden."};
    // Reading one byte beyond the limit tells an oversized file apart from one exactly at the
    // limit.
    std::string inhalt(hoechstens + 1, '\0');
    f.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    inhalt.resize(static_cast<std::size_t>(f.gcount()));
    if (inhalt.size() > hoechstens) return KleineDateiFehler{"Die Datei ist zu groß."};
    return inhalt;
}

#else

std::optional<std::string> DateiErsetzen(const fs::path& ziel, std::string_view inhalt) {
    // What a killed save left behind would otherwise stay for ever.
    VerwaisteZwischendateienEntfernen(ziel.parent_path());
    fs::path tmp;
    int fd = -1;
    // A clash with another writer's name is as unlikely as it is harmless: try again.
    for (int versuch = 0; versuch < 8 && fd < 0; ++versuch) {
        tmp = TemporaererName(ziel);
        // O_EXCL fails instead of reusing an existing name, and O_NOFOLLOW refuses a symbolic link
        // in its place. Only EEXIST leads to another try; any other error ends the loop with its
        // errno.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Systemgrund(errno);

    int fehler = 0;
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        // write may store fewer bytes than asked for, and the loop goes on from there. It repeats
        // after a signal (EINTR) and counts a write of zero bytes as a full disk.
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fehler = n < 0 ? errno : ENOSPC;
            break;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    // fsync pushes the data to the disk before the rename makes it visible. EINVAL, for a file
    // that cannot be synced, is not counted as a failure.
    if (fehler == 0 && ::fsync(fd) != 0 && errno != EINVAL) fehler = errno;
    std::string grund;
    if (fehler == 0) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            fehler = errno;
        } else if (static_cast<std::size_t>(st.st_size) != inhalt.size()) {
            grund = "Auf dem Datenträger stehen nur " + std::to_string(st.st_size) + " von " +
                    std::to_string(inhalt.size()) + " Bytes.";
        }
    }
    // A failing close also counts as a failure.
    if (::close(fd) != 0 && fehler == 0 && grund.empty()) fehler = errno;
    // The rename runs only after every earlier step succeeded. It replaces the target in one step,
    // so readers see either the old content or all of the new.
    if (fehler == 0 && grund.empty() && ::rename(tmp.c_str(), ziel.c_str()) != 0) fehler = errno;
    if (fehler == 0 && grund.empty()) return std::nullopt;
    // The first failure is the reason; the clean-up must not overwrite it.
    if (grund.empty()) grund = Systemgrund(fehler);
    ::unlink(tmp.c_str());
    return grund;
}

KleineDatei KleineDateiLesen(const fs::path& pfad, std::size_t hoechstens) {
    // Non-blocking, so that opening a FIFO does not wait for a writer; the type
    // is checked on the opened file, so it cannot change between check and read.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int e = errno;
        if (e == ENOENT) {
            // ENOENT with a symbolic link at the path means the link's target is missing; lstat
            // tells this apart from a path with nothing at all.
            struct stat lst {};
            if (::lstat(pfad.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode))
                return KleineDateiFehler{"Die Datei ist ein Verweis auf ein fehlendes Ziel."};
            return KleineDateiFehlt{};
        }
        if (e == ELOOP) return KleineDateiFehler{"Die Datei ist ein Verweis, der im Kreis führt."};
        if (e == EISDIR) return KleineDateiFehler{"Das ist ein Verzeichnis, keine Datei."};
        return KleineDateiFehler{"Die Datei kann nicht geöffnet werden (" + Systemgrund(e) + ")."};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return KleineDateiFehler{"Die Datei kann nicht gelesen werden (" + Systemgrund(e) + ")."};
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return KleineDateiFehler{"Das ist ein Verzeichnis, keine Datei."};
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return KleineDateiFehler{"Das ist keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät)."};
    }
    // The size from fstat rejects a large file before anything is read.
    if (static_cast<std::size_t>(st.st_size) > hoechstens) {
        ::close(fd);
        return KleineDateiFehler{"Die Datei ist zu groß (" + std::to_string(st.st_size) + " Bytes; höchstens " +
                                 std::to_string(hoechstens) + " Bytes)."};
    }
    // Read at most one byte beyond the limit, whatever the size said.
    std::string inhalt(hoechstens + 1, '\0');
    std::size_t gelesen = 0;
    // Example with hoechstens 100: a 100-byte file reads 100 bytes, then end of file, and is
    // accepted. A file grown past 100 bytes since fstat fills all 101 places and is rejected
    // below.
    while (gelesen < inhalt.size()) {
        const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            return KleineDateiFehler{"Die Datei kann nicht gelesen werden (" + Systemgrund(e) + ")."};
        }
        if (n == 0) break;
        gelesen += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (gelesen > hoechstens)
        return KleineDateiFehler{"Die Datei ist zu groß (mehr als " + std::to_string(hoechstens) + " Bytes)."};
    inhalt.resize(gelesen);
    return inhalt;
}

#endif

}  // namespace kl
