// Rewrites scripts of the built app smaller without changing a token: espree (the parser that
// ESLint brings) cuts each script into its tokens, and the script is written again as the very
// same tokens, without comments and with the least room between them: nothing where two tokens
// cannot run together, a space where they could, and a line break where the source had one
// that may end a statement (so that automatic semicolons fall where they fell). The readable
// scripts stay in web/; only the copies in the app folder are rewritten.
//
// Before a file is replaced, the new text is parsed again and must give the same syntax tree
// as the old one; otherwise nothing is written and the build fails.
// Usage: node tools/minify_scripts.mjs FILE...
import { readFileSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import * as espree from 'espree';

// Tokens after which a line break never ends a statement, and before which one never does
// (a statement cannot go on with them, so a semicolon is never put in their place).
const opensMore = new Set([
  ';', ',', '{', '(', '[', '=', '==', '===', '!=', '!==', '<', '>', '<=', '>=', '+', '-', '*',
  '/', '%', '**', '&', '|', '^', '&&', '||', '??', '?', ':', '=>', '+=', '-=', '*=', '/=', '%=',
  '**=', '&=', '|=', '^=', '&&=', '||=', '??=', '<<', '>>', '>>>', '<<=', '>>=', '>>>=', '.',
  '?.', '!', '~', '...',
]);
const closesNothing = new Set(['}', ')', ']', ',', ';', ':', '?', '.', '=']);
const lineBreak = /[\n\r\u2028\u2029]/;
const wordCharacter = /[\p{ID_Continue}$\\\u200c\u200d]/u;

// What goes between two tokens, given the source's text between them.
function room(previous, next, between) {
  const closesStatement = !(previous.type === 'Punctuator' && opensMore.has(previous.value)) &&
    !(next.type === 'Punctuator' && closesNothing.has(next.value));
  if (lineBreak.test(between) && closesStatement) return '\n';
  const [last, first] = [previous.text.at(-1), next.text[0]];
  const runTogether = (wordCharacter.test(last) && wordCharacter.test(first)) ||
    (last === '+' && first === '+') || (last === '-' && first === '-') ||
    (last === '/' && (first === '/' || first === '*')) ||
    (previous.type === 'Numeric' && first === '.') || (last === '<' && first === '!') ||
    (last === '?' && first === '.');
  return runTogether ? ' ' : '';
}

const options = (sourceType) => ({ ecmaVersion: 'latest', sourceType, range: true });

// The syntax tree of a script without positions, to compare two writings of it.
const shape = (source, sourceType) => JSON.stringify(
  espree.parse(source, options(sourceType)),
  (key, value) => (['start', 'end', 'range', 'loc'].includes(key) ? undefined : value));

// The script written small, and whether it parses as a module or as a classic script.
export function minify(source) {
  let sourceType = 'module';
  let tokens;
  try {
    tokens = espree.tokenize(source, options(sourceType));
  } catch {
    sourceType = 'script';
    tokens = espree.tokenize(source, options(sourceType));
  }
  let text = '';
  let previous = null;
  for (const token of tokens) {
    const current = { ...token, text: source.slice(...token.range) };
    if (previous) text += room(previous, current, source.slice(previous.range[1], token.range[0]));
    text += current.text;
    previous = current;
  }
  return { text: `${text}\n`, sourceType };
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  for (const file of process.argv.slice(2)) {
    const source = readFileSync(file, 'utf8');
    const { text, sourceType } = minify(source);
    if (shape(text, sourceType) !== shape(source, sourceType)) {
      console.error(`${file}: the small writing would not be the same script`);
      process.exit(1);
    }
    writeFileSync(file, text);
  }
}
