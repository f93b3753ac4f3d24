// The "Stufenauswertung" section: what kurslotse-stufe prints for the chosen
// year group, as sortable tables and two charts. The student table shows the
// cells of the CSV report (numbers formatted by the C++ report, as in the
// download); the statistics come from the JSON report of the same run; every
// heading is the report's.
import type { Berichtszeilen, FachZahl, Schuelertabelle, StufenJson } from "../bruecke-typen";
import { lkMatrix, nachfrageDiagramm } from "./diagramme";
import { sortierbareTabelle, type Spalte } from "./tabelle";

// The student table as the C++ report gives it: its headings, its cells, and
// each column's kind as the table's class (messages one per line).
export function schuelerTabelle(t: Schuelertabelle): { spalten: Spalte[]; zeilen: string[][] } {
  return {
    spalten: t.spalten.map((s) => ({
      titel: s.titel,
      ...(s.inhalt !== "text" ? { klasse: s.inhalt } : {}),
      ...(s.inhalt === "meldungen" ? { zeilenTrenner: t.trenner } : {}),
    })),
    zeilen: t.zeilen,
  };
}

// The statistics' lists of subjects with their counts.
type Statistik = StufenJson["Statistik"];
type Fachliste = { [K in keyof Statistik]: Statistik[K] extends FachZahl[] ? K : never }[keyof Statistik];

function ueberschrift(doc: Document, ebene: "h3" | "h4", text: string): HTMLElement {
  const h = doc.createElement(ebene);
  h.textContent = text;
  return h;
}

function fachTabelle(
  doc: Document,
  id: string,
  titel: string,
  liste: FachZahl[],
  zeilen: Berichtszeilen,
): HTMLElement[] {
  const teile: HTMLElement[] = [ueberschrift(doc, "h4", titel)];
  if (liste.length === 0) {
    const p = doc.createElement("p");
    p.textContent = zeilen.keine;
    teile.push(p);
  } else {
    teile.push(
      sortierbareTabelle(
        doc,
        id,
        [{ titel: zeilen.koepfe.fach }, { titel: zeilen.koepfe.anzahl, klasse: "zahl" }],
        liste.map((f) => [f.Fach, String(f.Anzahl)]),
      ),
    );
  }
  return teile;
}

// Fills `ziel` with the whole evaluation.
// The lines the program's text report has for the same figures, and every heading, come from `zeilen`.
export function auswertungZeigen(
  ziel: HTMLElement,
  json: StufenJson,
  tabelle: Schuelertabelle,
  zeilen: Berichtszeilen,
): void {
  const doc = ziel.ownerDocument;
  const s = json.Statistik;
  const teile: (HTMLElement | SVGSVGElement)[] = [];

  const kopf = doc.createElement("p");
  kopf.id = "StufeKopf";
  kopf.textContent = `${zeilen.stand} · ${zeilen.schuelerliste} · ${zeilen.dateien}`;
  teile.push(kopf);
  if (zeilen.nichtAusgewertet) {
    const p = doc.createElement("p");
    p.className = "hinweis";
    p.textContent = zeilen.nichtAusgewertet;
    teile.push(p);
  }

  const k = zeilen.koepfe;
  const sch = schuelerTabelle(tabelle);
  teile.push(ueberschrift(doc, "h3", k.schueler));
  teile.push(sortierbareTabelle(doc, "StufeSchuelerTabelle", sch.spalten, sch.zeilen));

  teile.push(ueberschrift(doc, "h3", k.statistik));
  teile.push(ueberschrift(doc, "h4", k.nachfrage));
  const halbjahre = zeilen.halbjahre;
  teile.push(nachfrageDiagramm(doc, s.Belegung, halbjahre, zeilen.diagramme));
  teile.push(
    sortierbareTabelle(
      doc,
      "StufeBelegungTabelle",
      [{ titel: k.fach }, ...halbjahre.map((h) => ({ titel: h, klasse: "zahl" }))],
      s.Belegung.map((b) => [b.Fach, ...halbjahre.map((h) => String(b.Halbjahre[h] ?? 0))]),
    ),
  );
  const titel = (feld: string) => zeilen.titel[feld] ?? feld;
  const liste = (id: string, feld: Fachliste) => fachTabelle(doc, id, titel(feld), s[feld], zeilen);
  teile.push(...liste("StufeSchriftlichTabelle", "SchriftlichEF"));
  teile.push(ueberschrift(doc, "h4", titel("Abiturfaecher")));
  teile.push(
    sortierbareTabelle(
      doc,
      "StufeAbiturTabelle",
      [
        { titel: k.fach },
        { titel: k.lkA, klasse: "zahl" },
        { titel: k.lkB, klasse: "zahl" },
        { titel: k.abi3, klasse: "zahl" },
        { titel: k.abi4, klasse: "zahl" },
      ],
      s.Abiturfaecher.map((f) => [f.Fach, String(f.LKA), String(f.LKB), String(f.Abi3), String(f.Abi4)]),
    ),
  );
  teile.push(ueberschrift(doc, "h4", titel("LKPaare")));
  teile.push(lkMatrix(doc, s.Abiturfaecher, s.LKPaare, zeilen.diagramme));
  teile.push(
    sortierbareTabelle(
      doc,
      "StufeLKPaarTabelle",
      [{ titel: k.lkA }, { titel: k.lkB }, { titel: k.anzahl, klasse: "zahl" }],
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
        [{ titel: k.art }, { titel: k.zeitpunkt }, { titel: k.fach }, { titel: k.anzahl, klasse: "zahl" }],
        s.Abwahlen.map((a) => [a.Art, a.Zeitpunkt, a.Fach, String(a.Anzahl)]),
      ),
    );
  }
  ziel.replaceChildren(...teile);
}
