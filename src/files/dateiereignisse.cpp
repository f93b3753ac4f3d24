/*
 * Registers the file, scan and year-group handlers under their control names and event kinds in
 * the core's event dispatch. Each lambda keeps pointers to the given StufenDaten and
 * Fensterdienste and uses them on every later event, so both objects must outlive the
 * registration.
 */
#include "dateiereignisse.h"

#include <optional>

#include "core/ereignisse.h"
#include "files/abidatei.h"
#include "files/scan.h"
#include "files/stufe.h"

namespace kl {

void DateiEreignisseEintragen(StufenDaten& s, Fensterdienste& fenster,
                              std::function<void(const std::string&)> fehlerMelden) {
    // The lambda holds a copy of fehlerMelden, so the callback stays usable after this function
    // returns. It reports nothing when the handler returns no error or when no callback was given.
    auto melden = [fehlerMelden](const std::optional<std::string>& fehler) {
        if (fehler && fehlerMelden) fehlerMelden(*fehler);
    };
    StufenDaten* sd = &s;
    Fensterdienste* fw = &fenster;
    EreignisEintragen("Button3", EreignisArt::Klick, [=](Planer& p) { melden(DateiLadenClick(p, *sd, *fw)); });
    EreignisEintragen("Button5", EreignisArt::Klick, [=](Planer& p) { melden(DateiSpeichernClick(p, *sd, *fw)); });
    // These calls are not routed through melden, so nothing they return is reported.
    EreignisEintragen("ScanBut", EreignisArt::Klick, [=](Planer& p) { ScanButClick(p, *sd); });
    EreignisEintragen("ScanEdit", EreignisArt::Aenderung, [=](Planer& p) { melden(ScanEditChange(p, *sd)); });
    EreignisEintragen("Button6", EreignisArt::Klick, [](Planer& p) { ScanTextLoeschenButClick(p); });
    EreignisEintragen("Button7", EreignisArt::Klick, [](Planer& p) { ScanOKClick(p); });
    EreignisEintragen("SpeichernCheckBox", EreignisArt::Markierung, [](Planer& p) { SpeichernCheckBoxClick(p); });
    EreignisEintragen("NachScanZurueckCheckBox", EreignisArt::Markierung,
                      [](Planer& p) { NachScannZurueckChecked(p); });
    EreignisEintragen("NaechsterSchuelerBut", EreignisArt::Klick,
                      [=](Planer& p) { melden(NaechsterSchuelerButClick(p, *sd)); });
    EreignisEintragen("VorherigerSchuelerBut", EreignisArt::Klick,
                      [=](Planer& p) { melden(VorherigerSchuelerButClick(p, *sd)); });
    EreignisEintragen("ImStufenVerzeichnisSuchenBut", EreignisArt::Klick,
                      [=](Planer& p) { ImStufenVerzeichnisSuchenButClick(p, *sd, *fw); });
}

}  // namespace kl
