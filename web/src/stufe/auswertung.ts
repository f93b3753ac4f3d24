// The "Stufenauswertung" section: what kurslotse-stufe prints for the chosen
// year group, as sortable tables and two charts. The student table shows the
// cells of the CSV report (numbers formatted by the C++ report, as in the
// download); the statistics come from the JSON report of the same run.
import type { Berichtszeilen, FachZahl, StufenJson } from "../bruecke-typen";
import { lkMatrix, nachfrageDiagramm } from "./diagramme";
import { csvLesen, sortierbareTabelle, type Spalte } from "./tabelle";



// Columns of the student table: CSV column(s) and the heading shown.
const schuelerSpalten: { csv: string[]; spalte: Spalte }[] = [
  { csv: ["Datei"], spalte: { titel: "Datei" } },
  { csv: ["Nachname"], spalte: { titel: "Nachname" } },
  { csv: ["Vorname"], spalte: { titel: "Vorname" } },
  { csv: ["ImListe"], spalte: { titel: "in Schülerliste" } },
  { csv: ["gueltig"], spalte: { titel: "gültig" } },
  { csv: ["Fehler"], spalte: { titel: "nicht lesbar, weil", klasse: "fehler" } },
  { csv: ["Meldungen"], spalte: { titel: "Meldungen", zeilenweise: true, klasse: "meldungen" } },
  { csv: ["Vorschlag"], spalte: { titel: "Vorschlag", klasse: "vorschlag" } },
  { csv: ["StdEF"], spalte: { titel: "Std. EF", klasse: "zahl" } },
  { csv: ["StdQ1"], spalte: { titel: "Std. Q1", klasse: "zahl" } },
  { csv: ["StdQ2"], spalte: { titel: "Std. Q2", klasse: "zahl" } },
  { csv: ["StdDiffQ"], spalte: { titel: "Bilanz Q1/Q2", klasse: "zahl" } },
  { csv: ["KurseQ"], spalte: { titel: "Kurse Q1/Q2", klasse: "zahl" } },
  { csv: ["ZKAnzahl"], spalte: { titel: "Zusatzkurse", klasse: "zahl" } },
  { csv: ["KennungTyp", "KennungAbwahl"], spalte: { titel: "Kennung" } },
  { csv: ["Auswahlcode"], spalte: { titel: "Auswahlcode", klasse: "code" } },
  { csv: ["AbiNote"], spalte: { titel: "Abiturnote (Schätzung)", klasse: "zahl" } },
];

// The student table's rows from the CSV report: one per student file, in the report's order.
export function schuelerZeilen(csv: string): { spalten: Spalte[]; zeilen: string[][] } {
  const [kopf, ...zeilen] = csvLesen(csv);
  if (!kopf) return { spalten: schuelerSpalten.map((s) => s.spalte), zeilen: [] };
  const index = (n: string) => {
    const i = kopf.indexOf(n);
    if (i < 0) throw new Error(`Spalte ${n} fehlt im Bericht`);
    return i;
  };
  const quellen = schuelerSpalten.map((s) => s.csv.map(index));
  return {
    spalten: schuelerSpalten.map((s) => s.spalte),
    zeilen: zeilen.map((z) => quellen.map((q) => q.map((i) => z[i] ?? "").join(""))),
  };
}

function ueberschrift(doc: Document, ebene: "h3" | "h4", text: string): HTMLElement {
  const h = doc.createElement(ebene);
  h.textContent = text;
  return h;
}

function fachTabelle(doc: Document, id: string, titel: string, liste: FachZahl[], keine: string): HTMLElement[] {
  const teile: HTMLElement[] = [ueberschrift(doc, "h4", titel)];
  if (liste.length === 0) {
    const p = doc.createElement("p");
    p.textContent = keine;
    teile.push(p);
  } else {
    teile.push(
      sortierbareTabelle(
        doc,
        id,
        [{ titel: "Fach" }, { titel: "Anzahl", klasse: "zahl" }],
        liste.map((f) => [f.Fach, String(f.Anzahl)]),
      ),
    );
  }
  return teile;
}

// Fills `ziel` with the whole evaluation.
// The lines the program's text report has for the same figures come from `zeilen`.
export function auswertungZeigen(ziel: HTMLElement, json: StufenJson, csv: string, zeilen: Berichtszeilen): void {
  const doc = ziel.ownerDocument;
  const s = json.Statistik;
  const teile: (HTMLElement | SVGSVGElement)[] = [];

  const kopf = doc.createElement("p");
  kopf.id = "StufeKopf";
  kopf.textContent = `Stand ${json.Stichtag} · ${zeilen.schuelerliste} · ${zeilen.dateien}`;
  teile.push(kopf);
  if (zeilen.nichtAusgewertet) {
    const p = doc.createElement("p");
    p.className = "hinweis";
    p.textContent = zeilen.nichtAusgewertet;
    teile.push(p);
  }

  const sch = schuelerZeilen(csv);
  teile.push(ueberschrift(doc, "h3", "Schülerinnen und Schüler"));
  teile.push(sortierbareTabelle(doc, "StufeSchuelerTabelle", sch.spalten, sch.zeilen));

  teile.push(ueberschrift(doc, "h3", "Statistik (nur gültige Laufbahnen)"));
  teile.push(ueberschrift(doc, "h4", "Kursnachfrage je Fach und Halbjahr"));
  const halbjahre = zeilen.halbjahre;
  teile.push(nachfrageDiagramm(doc, s.Belegung, halbjahre));
  teile.push(
    sortierbareTabelle(
      doc,
      "StufeBelegungTabelle",
      [{ titel: "Fach" }, ...halbjahre.map((h) => ({ titel: h, klasse: "zahl" }))],
      s.Belegung.map((b) => [b.Fach, ...halbjahre.map((h) => String(b.Halbjahre[h] ?? 0))]),
    ),
  );
  const titel = (feld: string) => zeilen.titel[feld] ?? feld;
  const liste = (id: string, feld: keyof StufenJson["Statistik"]) =>
    fachTabelle(doc, id, titel(feld), s[feld] as FachZahl[], zeilen.keine);
  teile.push(...liste("StufeSchriftlichTabelle", "SchriftlichEF"));
  teile.push(ueberschrift(doc, "h4", titel("Abiturfaecher")));
  teile.push(
    sortierbareTabelle(
      doc,
      "StufeAbiturTabelle",
      [
        { titel: "Fach" },
        { titel: "LK A", klasse: "zahl" },
        { titel: "LK B", klasse: "zahl" },
        { titel: "3.", klasse: "zahl" },
        { titel: "4.", klasse: "zahl" },
      ],
      s.Abiturfaecher.map((f) => [f.Fach, String(f.LKA), String(f.LKB), String(f.Abi3), String(f.Abi4)]),
    ),
  );
  teile.push(ueberschrift(doc, "h4", titel("LKPaare")));
  teile.push(lkMatrix(doc, s.Abiturfaecher, s.LKPaare));
  teile.push(
    sortierbareTabelle(
      doc,
      "StufeLKPaarTabelle",
      [{ titel: "LK A" }, { titel: "LK B" }, { titel: "Anzahl", klasse: "zahl" }],
      s.LKPaare.map((p) => [p.LKA, p.LKB, String(p.Anzahl)]),
    ),
  );
  teile.push(...liste("StufePKErstTabelle", "ProjektkursErstwahl"));
  teile.push(...liste("StufePKAltTabelle", "ProjektkursAlternativ"));
  teile.push(...liste("StufeZKTabelle", "Zusatzkurse"));
  const zk = doc.createElement("p");
  zk.id = "StufeZusatzkursAnzahl";
  zk.textContent = zeilen.zusatzkurse;
  teile.push(zk);
  teile.push(...liste("StufeVKEFTabelle", "VertiefungEF"));
  teile.push(...liste("StufeVKQ2Tabelle", "VertiefungQ22"));
  teile.push(ueberschrift(doc, "h4", titel("Abwahlen")));
  if (s.Abwahlen.length === 0) {
    const p = doc.createElement("p");
    p.textContent = zeilen.keine;
    teile.push(p);
  } else {
    teile.push(
      sortierbareTabelle(
        doc,
        "StufeAbwahlTabelle",
        [{ titel: "Art" }, { titel: "Zeitpunkt" }, { titel: "Fach" }, { titel: "Anzahl", klasse: "zahl" }],
        s.Abwahlen.map((a) => [a.Art, a.Zeitpunkt, a.Fach, String(a.Anzahl)]),
      ),
    );
  }
  ziel.replaceChildren(...teile);
}
