// The files of the browser shell, kept in the page's localStorage.
//
// Files are kept under keys named from the app's folder ("/systems_dat.txt",
// "/maths/systems_dat.txt"), so that each copy of the app on a host keeps its own. A file an
// older version kept under its bare name is moved to its key when it is first read.
export const storagePrefix = new URL('./', window.location.href).pathname;

export function readFile(name) {
  try {
    const key = storagePrefix + name;
    const text = localStorage.getItem(key);
    if (text !== null) return text;
    const kept = localStorage.getItem(name);
    if (kept !== null) {
      localStorage.setItem(key, kept);
      localStorage.removeItem(name);
    }
    return kept;
  } catch {
    return null;  // storage refused (private mode, blocked site data)
  }
}

export function writeFile(name, content) {
  try {
    localStorage.setItem(storagePrefix + name, content);
    return true;
  } catch {
    return false;
  }
}
