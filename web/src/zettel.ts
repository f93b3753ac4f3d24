// The selection sheet as a PDF made in the page: the logic draws the sheet onto
// a recording surface (A4 at 600 dpi, as on the desktop), the recorded calls are
// replayed onto an A4 page with the fonts embedded. The student then prints it
// with the browser's print dialog or downloads it.

import { PDFDocument, rgb, type PDFFont, type PDFPage } from "pdf-lib";
import fontkit from "@pdf-lib/fontkit";
import type { Aufzeichnung, Farbe, Kurslotse } from "./bruecke-typen";
import { DateiAblegen } from "./dateien";

const A4_BREITE_PT = (210 / 25.4) * 72;
const A4_HOEHE_PT = (297 / 25.4) * 72;

// The sheet's families and the free, metric-compatible fonts shipped with the site
// (regular, bold); any other family is set in the first.
type Schnitte = readonly [string, string];
const TIMES: Schnitte = ["LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"];
const SCHRIFTEN: ReadonlyMap<string, Schnitte> = new Map([
  ["Times New Roman", TIMES],
  ["Tahoma", ["tahoma.ttf", "LiberationSans-Bold.ttf"]],
]);

async function Holen(pfad: string): Promise<ArrayBuffer> {
  const r = await fetch(pfad);
  if (!r.ok) throw new Error(`${pfad}: ${r.status}`);
  return r.arrayBuffer();
}

// The emblem as a 24-bit image of its design size, as the desktop draws it.
async function BildPng(name: string): Promise<Uint8Array | null> {
  try {
    const svg = await (await fetch(`bilder/${name}.svg`)).text();
    const bild = new Image();
    bild.src = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
    await bild.decode();
    const b = bild.naturalWidth || 312;
    const h = bild.naturalHeight || 312;
    const c = document.createElement("canvas");
    c.width = b;
    c.height = h;
    const g = c.getContext("2d")!;
    g.fillStyle = "#fff";
    g.fillRect(0, 0, b, h);
    g.drawImage(bild, 0, 0, b, h);
    URL.revokeObjectURL(bild.src);
    const blob = await new Promise<Blob | null>((fertig) => c.toBlob(fertig, "image/png"));
    return blob ? new Uint8Array(await blob.arrayBuffer()) : null;
  } catch {
    return null;
  }
}

function Rgb(f: Farbe) {
  return rgb(f.r / 255, f.g / 255, f.b / 255);
}

export function ZettelPdf(a: Aufzeichnung): Promise<Uint8Array> {
  return SeitenPdf([a], "Wahlzettel");
}

// Recorded pages (A4 each) as one PDF, the fonts embedded once.
export async function SeitenPdf(seiten: readonly Aufzeichnung[], titel: string): Promise<Uint8Array> {
  const pdf = await PDFDocument.create();
  pdf.registerFontkit(fontkit);
  pdf.setTitle(titel);
  pdf.setCreator("Kurslotse");
  pdf.setProducer("Kurslotse");

  const geladen = new Map<string, PDFFont>();
  const Schrift = async (name: string, fett: boolean): Promise<PDFFont> => {
    const dateien = SCHRIFTEN.get(name) ?? TIMES;
    const datei = dateien[fett ? 1 : 0];
    let f = geladen.get(datei);
    if (!f) {
      f = await pdf.embedFont(await Holen(`schriften/${datei}`), { subset: true });
      geladen.set(datei, f);
    }
    return f;
  };
  const bilder = new Map<string, Awaited<ReturnType<PDFDocument["embedPng"]>> | null>();

  for (const a of seiten) await SeiteZeichnen(pdf, a, Schrift, bilder);
  return pdf.save();
}

async function SeiteZeichnen(
  pdf: PDFDocument,
  a: Aufzeichnung,
  Schrift: (name: string, fett: boolean) => Promise<PDFFont>,
  bilder: Map<string, Awaited<ReturnType<PDFDocument["embedPng"]>> | null>,
): Promise<void> {
  const seite: PDFPage = pdf.addPage([A4_BREITE_PT, A4_HOEHE_PT]);
  const s = A4_BREITE_PT / a.breite; // points per device pixel
  const X = (x: number) => x * s;
  const Y = (y: number) => A4_HOEHE_PT - y * s;
  let schrift = await Schrift("Times New Roman", false);
  let punkt = 8;
  let schriftFarbe: Farbe = { r: 0, g: 0, b: 0, system: 0 };
  let stift: Farbe = { r: 0, g: 0, b: 0, system: 0 };
  let stiftBreite = 1;
  let hintergrund: Farbe | null = null;

  for (const c of a.aufrufe) {
    switch (c.art) {
      case "schrift":
        schrift = await Schrift(c.name, c.fett);
        punkt = c.punkt > 0 ? c.punkt : 1;
        schriftFarbe = c.farbe;
        break;
      case "text": {
        const t = c.text;
        if (!t) break;
        // The surface places the upper-left corner of the text cell; PDF the baseline.
        const oben = schrift.heightAtSize(punkt, { descender: false });
        const hoehe = schrift.heightAtSize(punkt);
        const x = X(c.x);
        const y = Y(c.y);
        if (hintergrund) {
          seite.drawRectangle({
            x,
            y: y - hoehe,
            width: schrift.widthOfTextAtSize(t, punkt),
            height: hoehe,
            color: Rgb(hintergrund),
          });
        }
        seite.drawText(t, { x, y: y - oben, size: punkt, font: schrift, color: Rgb(schriftFarbe) });
        break;
      }
      case "hintergrund":
        hintergrund = c.deckend ? c.farbe : null;
        break;
      case "stift":
        stift = c.farbe;
        stiftBreite = c.breite > 0 ? c.breite : 1;
        break;
      case "linie":
        seite.drawLine({
          start: { x: X(c.x1), y: Y(c.y1) },
          end: { x: X(c.x2), y: Y(c.y2) },
          thickness: stiftBreite * s,
          color: Rgb(stift),
          lineCap: 2, // square caps, as the desktop's pen
        });
        break;
      case "rechteck": {
        const x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        seite.drawRectangle({
          x: X(Math.min(x1, x2)),
          y: Y(Math.max(y1, y2)),
          width: Math.abs(x2 - x1) * s,
          height: Math.abs(y2 - y1) * s,
          color: Rgb(c.farbe),
        });
        break;
      }
      case "bild": {
        const name = c.name;
        if (!bilder.has(name)) {
          const png = await BildPng(name);
          bilder.set(name, png ? await pdf.embedPng(png) : null);
        }
        const b = bilder.get(name);
        if (!b) break;
        const x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        seite.drawImage(b, { x: X(x1), y: Y(y2), width: (x2 - x1) * s, height: (y2 - y1) * s });
        break;
      }
    }
  }
}

// Shows the finished sheet with "Drucken" (the browser's print dialog) and
// "Herunterladen" (under the name the desktop proposes for printing to a file).
function Anbieten(bytes: Uint8Array, name: string): void {
  document.getElementById("zettel-ansicht")?.remove();
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type: "application/pdf" }));
  const box = document.createElement("section");
  box.id = "zettel-ansicht";
  box.className = "rahmen-fenster zettel";
  const kopf = document.createElement("header");
  kopf.textContent = "Wahlzettel";
  const rahmen = document.createElement("iframe");
  rahmen.src = url;
  rahmen.title = "Wahlzettel";
  const knoepfe = document.createElement("div");
  knoepfe.className = "knoepfe";
  const drucken = document.createElement("button");
  drucken.type = "button";
  drucken.id = "ZettelDrucken";
  drucken.textContent = "Drucken";
  drucken.addEventListener("click", () => rahmen.contentWindow?.print());
  const laden = document.createElement("button");
  laden.type = "button";
  laden.id = "ZettelHerunterladen";
  laden.textContent = "Herunterladen";
  laden.addEventListener("click", () => void DateiAblegen(name, bytes, "application/pdf"));
  const zu = document.createElement("button");
  zu.type = "button";
  zu.id = "ZettelSchliessen";
  zu.textContent = "Schließen";
  zu.addEventListener("click", () => {
    box.remove();
    URL.revokeObjectURL(url);
  });
  knoepfe.append(drucken, laden, zu);
  box.append(kopf, rahmen, knoepfe);
  document.getElementById("fenster")!.appendChild(box);
}

export async function ZettelDrucken(k: Kurslotse): Promise<Uint8Array> {
  const jetzt = new Date();
  const a = k.zettel(jetzt.getDate(), jetzt.getMonth() + 1, jetzt.getFullYear(), jetzt.getHours(), jetzt.getMinutes());
  const name = k.zettelName();
  const bytes = await ZettelPdf(a);
  Anbieten(bytes, name);
  return bytes;
}
