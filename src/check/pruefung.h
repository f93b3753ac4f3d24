// The course-path check as the check window shows it: the report (lines in
// Textfeld, counted by FehlerZahl), the rule run of MeldungAnzeigen with its
// completion (buttons, colour, closing texts and hour summary) and the window's
// buttons. The rules are in regeln.h; the name-entry panel and the activation
// sequence, which prepares that panel, are in sheet/namenseingabe.h.
#pragma once

#include <string_view>
#include <vector>

#include "check/pruefansicht.h"
#include "check/regeln.h"
#include "core/planer.h"

namespace kl {

inline constexpr std::string_view PruefUeberschrift = "Prüfung der eingegebenen Wahlen:";

// Appends Text1 as the report's last line (empty text: an empty line) and counts it.
void FehlerSetzen(PruefAnsicht& v, std::string_view Text1);

// Clears the report, appends the heading and runs the rules: the first stage
// always, the second only when the first found nothing. Then the completion.
void MeldungAnzeigen(const LaufbahnZustand& z, const Arbeitswerte& a, const Abgeleitet& d, PruefAnsicht& v);
void MeldungAnzeigen(const Planer& p, PruefAnsicht& v);

// The completion after the rules: disables both buttons; with a rule fired the
// report turns yellow, otherwise light green with both buttons enabled and the
// closing texts and hour summary appended.
void BerichtVervollstaendigen(const LaufbahnZustand& z, const Arbeitswerte& a, const Abgeleitet& d, PruefAnsicht& v);

// The numbers of the rules that fire for a state, in report order ("9b", "52a", ...).
std::vector<std::string_view> VerletzteRegeln(const LaufbahnZustand& z, const Arbeitswerte& a, const Abgeleitet& d);

// "OK": closes (hides) the check window.
void OKButClick(PruefAnsicht& v);
// "Wahlzettel ausdrucken": shows the name-entry panel without a stale fault line.
void WahlZettelDruckenClick(PruefAnsicht& v);

}  // namespace kl
