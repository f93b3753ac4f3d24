// Whether the page runs for teachers ("?lehrer" or "#lehrer"); the teachers'
// part of the page is loaded only then.
export function IstLehrerseite(l: Location = location): boolean {
  return new URLSearchParams(l.search).has("lehrer") || l.hash === "#lehrer";
}
