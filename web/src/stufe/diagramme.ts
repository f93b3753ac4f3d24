// Two pictures of the year-group statistics, drawn as SVG so that they scale
// and print sharply: the course demand per subject and half-year as grouped
// bars, and the advanced-course pairs as a heat map. The numbers are the
// statistics of the C++ evaluation as they are; only the drawing is done here.

import type { Abiturfach, Belegung, DiagrammTexte, LKPaar } from "../bruecke-typen";

const SVG = "http://www.w3.org/2000/svg";


// One colour per half-year: EF light to Q2 dark, distinguishable in grey print.
const halbjahrFarben = ["#9ecae1", "#4292c6", "#a1d99b", "#41ab5d", "#fdae6b", "#e6550d"] as const;
function halbjahrFarbe(i: number): string {
  return halbjahrFarben[i % halbjahrFarben.length] ?? halbjahrFarben[0];
}

function el<K extends keyof SVGElementTagNameMap>(
  doc: Document,
  name: K,
  attribute: Record<string, string | number>,
  text?: string,
): SVGElementTagNameMap[K] {
  const e = doc.createElementNS(SVG, name);
  for (const [k, v] of Object.entries(attribute)) e.setAttribute(k, String(v));
  if (text !== undefined) e.textContent = text;
  return e;
}

// Axis steps of 1, 2, 5, 10, 20, 50, ... so that about five lines fit.
export function achsenschritt(max: number): number {
  if (max <= 5) return 1;
  const roh = max / 5;
  const zehner = 10 ** Math.floor(Math.log10(roh));
  for (const f of [1, 2, 5, 10]) if (f * zehner >= roh) return f * zehner;
  return 10 * zehner;
}

// Grouped bars: per subject one bar for each half-year with the number of students taking it.
export function nachfrageDiagramm(
  doc: Document,
  belegung: Belegung[],
  halbjahre: string[],
  texte: DiagrammTexte,
): SVGSVGElement {
  const balken = 9;
  const luecke = 14;
  const links = 44;
  const oben = 34;
  const hoehe = 220;
  // Room for the subject names, written at 60 degrees below the bars.
  const unten = 24 + Math.ceil(Math.max(4, ...belegung.map((b) => b.Fach.length)) * 6.2 * 0.87);
  const gruppe = halbjahre.length * balken + luecke;
  const breite = links + Math.max(1, belegung.length) * gruppe + 10;
  const max = Math.max(1, ...belegung.flatMap((b) => halbjahre.map((h) => b.Halbjahre[h] ?? 0)));
  const schritt = achsenschritt(max);
  const obergrenze = Math.ceil(max / schritt) * schritt;
  const y = (n: number) => oben + hoehe - (n / obergrenze) * hoehe;

  const svg = el(doc, "svg", {
    id: "StufeNachfrageDiagramm",
    viewBox: `0 0 ${breite} ${oben + hoehe + unten}`,
    width: breite,
    role: "img",
    "aria-label": texte.nachfrage,
    class: "stufendiagramm",
  });
  svg.appendChild(el(doc, "title", {}, texte.nachfrageTitel));
  // Legend
  halbjahre.forEach((h, i) => {
    const x = links + i * 74;
    svg.appendChild(el(doc, "rect", { x, y: 6, width: 12, height: 12, fill: halbjahrFarbe(i) }));
    svg.appendChild(el(doc, "text", { x: x + 16, y: 16, "font-size": 12 }, h));
  });
  // Grid and axis
  for (let n = 0; n <= obergrenze; n += schritt) {
    svg.appendChild(el(doc, "line", { x1: links - 4, x2: breite - 6, y1: y(n), y2: y(n), stroke: "#ccc" }));
    svg.appendChild(el(doc, "text", { x: links - 7, y: y(n) + 4, "font-size": 11, "text-anchor": "end" }, String(n)));
  }
  belegung.forEach((b, g) => {
    const x0 = links + g * gruppe + luecke / 2;
    halbjahre.forEach((h, i) => {
      const n = b.Halbjahre[h] ?? 0;
      const r = el(doc, "rect", {
        x: x0 + i * balken,
        y: y(n),
        width: balken - 1,
        height: Math.max(0, oben + hoehe - y(n)),
        fill: halbjahrFarbe(i),
        "data-fach": b.Fach,
        "data-halbjahr": h,
        "data-anzahl": n,
      });
      r.appendChild(el(doc, "title", {}, `${b.Fach} ${h}: ${n}`));
      svg.appendChild(r);
    });
    const mitte = x0 + (halbjahre.length * balken) / 2;
    svg.appendChild(
      el(
        doc,
        "text",
        {
          x: mitte,
          y: oben + hoehe + 10,
          "font-size": 12,
          "text-anchor": "end",
          transform: `rotate(-60 ${mitte} ${oben + hoehe + 10})`,
        },
        b.Fach,
      ),
    );
  });
  svg.appendChild(el(doc, "line", { x1: links, x2: links, y1: oben, y2: oben + hoehe, stroke: "#333" }));
  return svg;
}

// The advanced-course pairs: rows "LK A", columns "LK B", in the subjects' order
// of the statistics; the darker the cell, the more students chose that pair.
export function lkMatrix(doc: Document, faecher: Abiturfach[], paare: LKPaar[], texte: DiagrammTexte): SVGSVGElement {
  const zeilen = faecher.filter((f) => f.LKA > 0).map((f) => f.Fach);
  const spalten = faecher.filter((f) => f.LKB > 0).map((f) => f.Fach);
  // Subjects of a pair missing from the role counts (cannot happen with the same evaluation) still get a place.
  for (const p of paare) {
    if (!zeilen.includes(p.LKA)) zeilen.push(p.LKA);
    if (!spalten.includes(p.LKB)) spalten.push(p.LKB);
  }
  const zelle = 34;
  const links = 150;
  const oben = 130;
  const breite = links + Math.max(1, spalten.length) * zelle + 10;
  const hoehe = oben + Math.max(1, zeilen.length) * zelle + 10;
  const max = Math.max(1, ...paare.map((p) => p.Anzahl));
  const anzahl = new Map(paare.map((p) => [`${p.LKA}\u0000${p.LKB}`, p.Anzahl]));

  const svg = el(doc, "svg", {
    id: "StufeLKMatrix",
    viewBox: `0 0 ${breite} ${hoehe}`,
    width: breite,
    role: "img",
    "aria-label": texte.lkPaare,
    class: "stufendiagramm",
  });
  svg.appendChild(el(doc, "title", {}, texte.lkPaareTitel));
  svg.appendChild(el(doc, "text", { x: 4, y: 16, "font-size": 12, "font-weight": "bold" }, texte.lkPaareEcke));
  spalten.forEach((s, j) => {
    const x = links + j * zelle + zelle / 2;
    svg.appendChild(
      el(
        doc,
        "text",
        { x, y: oben - 6, "font-size": 12, transform: `rotate(-60 ${x} ${oben - 6})` },
        s,
      ),
    );
  });
  zeilen.forEach((z, i) => {
    const y = oben + i * zelle;
    svg.appendChild(
      el(doc, "text", { x: links - 6, y: y + zelle / 2 + 4, "font-size": 12, "text-anchor": "end" }, z),
    );
    spalten.forEach((s, j) => {
      const n = anzahl.get(`${z}\u0000${s}`) ?? 0;
      const staerke = n / max;
      const x = links + j * zelle;
      const r = el(doc, "rect", {
        x,
        y,
        width: zelle - 2,
        height: zelle - 2,
        fill: n === 0 ? "#f4f4f4" : `rgba(198, 40, 40, ${(0.15 + 0.85 * staerke).toFixed(3)})`,
        stroke: "#ddd",
        "data-lka": z,
        "data-lkb": s,
        "data-anzahl": n,
      });
      r.appendChild(el(doc, "title", {}, `${z} / ${s}: ${n}`));
      svg.appendChild(r);
      if (n > 0) {
        svg.appendChild(
          el(
            doc,
            "text",
            {
              x: x + (zelle - 2) / 2,
              y: y + zelle / 2 + 3,
              "font-size": 12,
              "text-anchor": "middle",
              fill: staerke > 0.55 ? "#fff" : "#000",
            },
            String(n),
          ),
        );
      }
    });
  });
  return svg;
}
