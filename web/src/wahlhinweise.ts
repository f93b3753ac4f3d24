// Items of a choice list that the guidance while choosing marks: the planner's
// logic gives per item the messages choosing it would add (empty: none). A
// marked item stays choosable; it looks different and carries the messages as
// its accessible description and tooltip.
export function HinweiseSetzen(l: HTMLSelectElement, hinweise: readonly string[]): void {
  for (let i = 0; i < l.options.length; i++) {
    const o = l.options[i]!;
    const h = hinweise[i] ?? "";
    o.classList.toggle("gewarnt", h !== "");
    if (h !== "") {
      o.title = h;
      o.setAttribute("aria-description", h);
    } else if (o.hasAttribute("aria-description")) {
      o.removeAttribute("title");
      o.removeAttribute("aria-description");
    }
  }
}
