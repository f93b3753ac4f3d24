// Message boxes as in-page windows: the text comes from the logic, the page
// only shows it. Every message is also kept for the page's tests.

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
