// Tables of the year-group evaluation: HTML tables whose columns sort on a
// click of the header. The cells are shown as the C++ report wrote them;
// sorting only compares them.

// A cell's sort value: numbers as the report writes them (decimal comma) compare
// as numbers, everything else as German text; empty cells go last.
const zahlMuster = /^-?\d+(,\d+)?$/;
const textVergleich = new Intl.Collator("de", { numeric: true, sensitivity: "base" });

export function zellenVergleich(a: string, b: string): number {
  if (a === b) return 0;
  if (a === "") return 1;
  if (b === "") return -1;
  if (zahlMuster.test(a) && zahlMuster.test(b)) {
    return Number(a.replace(",", ".")) - Number(b.replace(",", "."));
  }
  return textVergleich.compare(a, b);
}

export interface Spalte {
  titel: string;
  // Cells holding a list (the rule lines), joined by this, are shown one line each.
  zeilenTrenner?: string;
  klasse?: string;
}

// A table with sortable columns. Each click on a header sorts by that column,
// ascending first, then descending; the original order is kept among equals.
export function sortierbareTabelle(doc: Document, id: string, spalten: Spalte[], zeilen: string[][]): HTMLTableElement {
  const tabelle = doc.createElement("table");
  tabelle.id = id;
  tabelle.className = "stufentabelle";
  const kopf = tabelle.createTHead().insertRow();
  const koerper = tabelle.createTBody();
  let sortiertNach = -1;
  let absteigend = false;

  const fuellen = (reihenfolge: string[][]) => {
    koerper.replaceChildren();
    for (const z of reihenfolge) {
      const tr = koerper.insertRow();
      spalten.forEach((s, i) => {
        const td = tr.insertCell();
        const inhalt = z[i] ?? "";
        if (s.klasse) td.className = s.klasse;
        // On a phone each row is a card and each cell names its column itself.
        td.dataset.spalte = s.titel;
        if (s.zeilenTrenner && inhalt.includes(s.zeilenTrenner)) {
          for (const teil of inhalt.split(s.zeilenTrenner)) {
            const div = doc.createElement("div");
            div.textContent = teil;
            td.appendChild(div);
          }
        } else {
          td.textContent = inhalt;
        }
      });
    }
  };

  spalten.forEach((s, i) => {
    const th = doc.createElement("th");
    th.scope = "col";
    const knopf = doc.createElement("button");
    knopf.type = "button";
    knopf.textContent = s.titel;
    knopf.title = "nach dieser Spalte sortieren";
    knopf.addEventListener("click", () => {
      absteigend = sortiertNach === i ? !absteigend : false;
      sortiertNach = i;
      const r = zeilen
        .map((z, n) => ({ z, n }))
        .sort((a, b) => {
          const v = zellenVergleich(a.z[i] ?? "", b.z[i] ?? "");
          return (absteigend ? -v : v) || a.n - b.n;
        })
        .map((x) => x.z);
      for (const h of kopf.cells) h.removeAttribute("aria-sort");
      th.setAttribute("aria-sort", absteigend ? "descending" : "ascending");
      fuellen(r);
    });
    th.appendChild(knopf);
    kopf.appendChild(th);
  });
  fuellen(zeilen);
  return tabelle;
}
