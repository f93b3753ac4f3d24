/*
 * Turns the command-line arguments into a Startwunsch, checking a path's kind and size before the
 * main window exists, and maps a chosen directory onto the year-group directory by looking for the
 * student list. StartargumenteLesen uses Stufenverzeichnis for directories.
 * LehrerverzeichnisPruefen does the same mapping and then requires the list. StartdateiVormerken
 * only records the file and sets DateiLaden, so the file itself is loaded by the main window's
 * next activation.
 */
#include "files/startargumente.h"

#include <system_error>

#include "files/abidatei.h"
#include "files/stufe.h"

namespace kl {
namespace fs = std::filesystem;

std::string StartHilfe() {
    return "Aufruf: kurslotse [DATEI.abi | VERZEICHNIS | --lehrermodus]\n"
           "  DATEI.abi       öffnet die gespeicherte Planung\n"
           "  VERZEICHNIS     startet in diesem Verzeichnis (Lehrermodus, wenn dort eine Stufe liegt)\n"
           "  --lehrermodus   fragt zuerst nach dem Stufenverzeichnis\n";
}

namespace {

// Each refusal leaves art at Leer and pfad empty, so the planner starts as it would with no
// arguments and only shows the message.
Startwunsch Fehler(std::string meldung) {
    Startwunsch w;
    w.fehler = std::move(meldung);
    return w;
}

}  // namespace

Startwunsch StartargumenteLesen(const std::vector<std::string>& argumente, const fs::path& arbeitsverzeichnis) {
    // No arguments give the default Startwunsch: art Leer and no message.
    if (argumente.empty()) return {};
    if (argumente.size() > 1)
        return Fehler(
            "Kurslotse kann nur eine Datei oder ein Verzeichnis auf einmal öffnen. "
            "Der Planer startet ohne Datei.");
    const std::string& a = argumente.front();
    if (a == LehrermodusOption) return {StartArt::Lehrermodus, {}, std::nullopt};
    if (a == "--help" || a == "-h") return {StartArt::Hilfe, {}, std::nullopt};
    // A lone "-" is not taken as an option; it falls through and is looked up as a path.
    if (a.size() > 1 && a[0] == '-')
        return Fehler("Die Angabe \"" + a + "\" kennt Kurslotse nicht. Der Planer startet ohne Datei.");

    fs::path pfad = Utf8Pfad(a);
    if (pfad.is_relative()) pfad = arbeitsverzeichnis / pfad;
    // lexically_normal resolves "." and ".." by text alone, without following links; e.g.
    // "../x.abi" from "/home/a/b" becomes "/home/a/x.abi".
    pfad = pfad.lexically_normal();
    const std::string text = PfadUtf8(pfad);
    std::error_code ec;
    // fs::status follows links, so a link to a directory counts as a directory; an error here (no
    // rights, for instance) is reported like a missing path.
    const fs::file_status st = fs::status(pfad, ec);
    if (ec || !fs::exists(st))
        return Fehler("Die Datei oder das Verzeichnis \"" + text + "\" gibt es nicht. Der Planer startet ohne Datei.");
    // Directories are mapped with year level 0, so choosing that level's own folder starts in the
    // folder above it.
    if (fs::is_directory(st)) return {StartArt::Verzeichnis, Stufenverzeichnis(pfad, 0), std::nullopt};
    if (!fs::is_regular_file(st)) return Fehler("\"" + text + "\" ist keine Datei. Der Planer startet ohne Datei.");
    // The same test as the open command makes after reading: a file shorter
    // than one record holds no planning. Checked here so that the user hears it.
    const auto groesse = fs::file_size(pfad, ec);
    if (ec || groesse < AbiDateiGroesse)
        return Fehler("Die Datei \"" + text +
                      "\" ist keine Kurslotse-Planung (zu kurz). Der Planer startet ohne Datei.");
    return {StartArt::Datei, pfad, std::nullopt};
}

fs::path Stufenverzeichnis(const fs::path& verzeichnis, int stufe) {
    std::error_code ec;
    // The chosen directory already holds the list in its level folder, so it is the year-group
    // directory.
    if (fs::is_regular_file(NamenslistenPfad(verzeichnis, stufe), ec)) return verzeichnis;
    // The year level's folder itself, as the year-group tool and the page take it.
    fs::path normal = verzeichnis.lexically_normal();
    // A trailing separator leaves an empty file name after normalising; dropping it makes
    // filename() the folder's own name.
    if (!normal.has_filename()) normal = normal.parent_path();  // "…/EF/"
    const fs::path oben = normal.parent_path();
    // Example for level folder EF: ".../Stufe/EF" has the file name EF and oben ".../Stufe", which
    // is taken only when ".../Stufe/EF/Schüler EF.txt" is a regular file.
    if (normal.filename() == StufenKurzname(stufe) && !oben.empty() &&
        fs::is_regular_file(NamenslistenPfad(oben, stufe), ec))
        return oben;
    return verzeichnis;
}

std::optional<std::string> LehrerverzeichnisPruefen(fs::path& verzeichnis, int stufe) {
    std::error_code ec;
    // The caller's path is replaced even when the check then fails, so the message names the
    // mapped directory.
    verzeichnis = Stufenverzeichnis(verzeichnis, stufe);
    if (fs::is_regular_file(NamenslistenPfad(verzeichnis, stufe), ec)) return std::nullopt;
    const std::string k = StufenKurzname(stufe);
    return "Im Verzeichnis \"" + PfadUtf8(verzeichnis) + "\" liegt keine Schülerliste \"" + k + "/Schüler " + k +
           ".txt\". Der Planer startet ohne Lehrermodus.";
}

// Teacher mode is switched off and the year group marked inactive, so the file opens in student
// mode.
void StartdateiVormerken(Planer& p, StufenDaten& s, const fs::path& datei) {
    s.AktDateiPfad = datei;
    s.AktDateiName = DateinameOhneVerzeichnis(datei);
    s.StufenverzeichnisAktiv = false;
    p.a.Lehrermodus = 0;
    p.a.StartModus = StartModusTyp::DateiLaden;
}

}  // namespace kl
