// The grade table on a canvas: the logic draws it onto a recording surface of
// the canvas's size, the calls are replayed here; clicks and moves go back to
// the logic's hit test in the same pixels.

import type { Aufzeichnung, Farbe } from "./bruecke-typen";
import { FarbeCss } from "./fenster";
import type { Seite } from "./seitentyp";
import { NotenFormular, type Notenort } from "./klein/notenformular";

// Where the table is drawn: the window whose description has the drawing surface, and its name.
function Ort(seite: Seite): Notenort | null {
  for (const [fenster, f] of seite.fenster) {
    const s = f.beschreibung.steuer.find((b) => b.art === "Zeichenflaeche");
    if (s) return { fenster, steuer: s.name };
  }
  return null;
}
let ort: Notenort | null = null;

// Point sizes are for a 96-dpi screen, as the desktop's.
function CssSchrift(familie: string, punkt: number, fett: boolean): string {
  return `${fett ? "bold " : ""}${(punkt * 96) / 72}px "${familie}"`;
}

function Leinwand(seite: Seite): HTMLCanvasElement | null {
  const e = ort && seite.fenster.get(ort.fenster)?.Element(ort.steuer);
  return e instanceof HTMLCanvasElement ? e : null;
}

// The form that stands for the table in the small-screen layout.
let formular: NotenFormular | null = null;

export function NotenflaecheEinrichten(seite: Seite): void {
  ort = Ort(seite);
  const c = Leinwand(seite);
  if (!c || !ort) return;
  const { fenster, steuer } = ort;
  formular = new NotenFormular(seite, ort);
  c.before(formular.wurzel, formular.ergebnis);
  // In the logic's pixels: the small-screen layout shows the table narrower than it is drawn.
  const punkt = (e: MouseEvent) => {
    const fx = c.clientWidth > 0 ? c.width / c.clientWidth : 1;
    const fy = c.clientHeight > 0 ? c.height / c.clientHeight : 1;
    return `${Math.round(e.offsetX * fx)},${Math.round(e.offsetY * fy)}`;
  };
  c.addEventListener("mousedown", (e) => seite.senden(fenster, steuer, "maus", punkt(e)));
  c.addEventListener("mousemove", (e) => seite.senden(fenster, steuer, "bewegung", punkt(e)));
}

export function Abspielen(g: CanvasRenderingContext2D, a: Aufzeichnung): void {
  let hintergrund: string | null = null;
  let schriftFarbe = "#000";
  g.textBaseline = "alphabetic";
  g.lineCap = "square";
  for (const c of a.aufrufe) {
    switch (c.art) {
      case "schrift":
        g.font = CssSchrift(c.name, c.punkt, c.fett);
        schriftFarbe = FarbeCss(c.farbe) ?? "#000";
        break;
      case "text": {
        const t = c.text;
        if (!t) break;
        const m = g.measureText(t);
        const x = c.x, y = c.y;
        if (hintergrund) {
          g.fillStyle = hintergrund;
          g.fillRect(x, y, m.width, m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
        }
        g.fillStyle = schriftFarbe;
        g.fillText(t, x, y + m.fontBoundingBoxAscent);
        break;
      }
      case "hintergrund":
        hintergrund = c.deckend ? FarbeCss(c.farbe) : null;
        break;
      case "stift":
        g.strokeStyle = FarbeCss(c.farbe) ?? "#000";
        g.lineWidth = c.breite > 0 ? c.breite : 1;
        break;
      case "linie":
        g.beginPath();
        g.moveTo(c.x1 + 0.5, c.y1 + 0.5);
        g.lineTo(c.x2 + 0.5, c.y2 + 0.5);
        g.stroke();
        break;
      case "rechteck":
        g.fillStyle = FarbeCss(c.farbe) ?? "#fff";
        g.fillRect(c.x1, c.y1, c.x2 - c.x1, c.y2 - c.y1);
        break;
      case "bild":
        break;
    }
  }
}

export function NotenflaecheZeichnen(seite: Seite): void {
  const c = Leinwand(seite);
  if (!c || !ort || seite.rahmen.get(ort.fenster)?.hidden) return;
  if (document.body.classList.contains("klein")) {
    formular?.Zeigen();
    return;
  }
  formular?.Verbergen();
  const g = c.getContext("2d");
  if (!g) return;
  const messen = (familie: string, punkt: number, fett: boolean, text: string) => {
    g.font = CssSchrift(familie, punkt, fett);
    return g.measureText(text).width;
  };
  Abspielen(g, seite.k.notentabelle(c.width, c.height, messen));
}
