// Message boxes and questions as in-page windows: the texts come from the
// logic, the page only shows them. Every message is also kept for the page's tests.
import type { Rueckfrage } from "./bruecke";

export const gezeigt: string[] = [];

export function MeldungZeigen(text: string, titel = "Kurslotse"): Promise<void> {
  gezeigt.push(text);
  return new Promise((fertig) => {
    const hinter = document.createElement("div");
    hinter.className = "meldung-hinter";
    const box = document.createElement("div");
    box.className = "meldung";
    box.setAttribute("role", "alertdialog");
    const kopf = document.createElement("header");
    kopf.textContent = titel;
    const inhalt = document.createElement("p");
    inhalt.textContent = text;
    const ok = document.createElement("button");
    ok.type = "button";
    ok.textContent = "OK";
    ok.className = "meldung-ok";
    ok.addEventListener("click", () => {
      hinter.remove();
      fertig();
    });
    box.append(kopf, inhalt, ok);
    hinter.appendChild(box);
    document.body.appendChild(hinter);
    ok.focus();
  });
}

// A question with two answers; "nein" is preselected and Escape answers it.
export function FrageZeigen(f: Rueckfrage): Promise<boolean> {
  gezeigt.push(f.text);
  return new Promise((fertig) => {
    const hinter = document.createElement("div");
    hinter.className = "meldung-hinter";
    const box = document.createElement("div");
    box.className = "meldung";
    box.id = "Rueckfrage";
    box.setAttribute("role", "alertdialog");
    const kopf = document.createElement("header");
    kopf.textContent = f.titel;
    const inhalt = document.createElement("p");
    inhalt.textContent = f.text;
    const knoepfe = document.createElement("div");
    knoepfe.className = "meldung-knoepfe";
    const ende = (ja: boolean) => {
      hinter.remove();
      fertig(ja);
    };
    const knopf = (text: string, id: string, ja: boolean) => {
      const k = document.createElement("button");
      k.type = "button";
      k.id = id;
      k.textContent = text;
      k.addEventListener("click", () => ende(ja));
      return k;
    };
    const ja = knopf(f.ja, "RueckfrageJa", true);
    const nein = knopf(f.nein, "RueckfrageNein", false);
    knoepfe.append(ja, nein);
    box.addEventListener("keydown", (e) => {
      if (e.key === "Escape") ende(false);
    });
    box.append(kopf, inhalt, knoepfe);
    hinter.appendChild(box);
    document.body.appendChild(hinter);
    nein.focus();
  });
}
