// The build's minifier keeps every token of a script and what the script does: tokens that
// would run together keep a space, line breaks that end statements stay, and the shell's own
// scripts come out as the same token sequence, only shorter.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { runInNewContext } from 'node:vm';
import * as espree from 'espree';
import { minify } from '../../tools/minify_scripts.mjs';

const repository = new URL('../..', import.meta.url).pathname;
const tokens = (source, sourceType) => espree.tokenize(source, {
  ecmaVersion: 'latest', sourceType,
}).map(({ type, value }) => `${type} ${value}`);

describe('the minifier', () => {
  it('writes scripts that give the same value', () => {
    // Each script leaves its answer in `result`; the small writing must leave the same one.
    const scripts = [
      // Automatic semicolons at line breaks, and the lines where none is put.
      'let a = 1\nlet b = a\n++b\nresult = [a, b]',
      'const f = () => {\n  return\n  42\n}\nresult = f()',
      'let x = {}\n;[1, 2].forEach((v) => { x[v] = v })\nresult = x',
      'let n = 1\nn\n--\nn\nresult = n',
      'const g = function () { return 2 }\n(3)\nresult = g',
      'let s = "a"\n+ "b"\nresult = s',
      // Tokens that would run together without a space.
      'let i = 1; let j = i + +i; let k = i - -i; result = [j, k, i+ ++i, typeof i, void 0]',
      'result = [1 .toString(), 2..toFixed(1), 6 / /2/.source.length, 0 in [1]]',
      'let o = null; result = [o ?.5 : 1, o?.p, `t${1 + 1}u${`v${"w"}`}`]',
      'result = /x\\/y/g.source + "\\\nz" // a comment at the end',
      'let a = 3 /* block\n comment */\na += 1\nresult = a',
      'label: for (const q of [1]) { if (q) continue label }\nresult = "done"',
      'class C { static #p = 1\n  static get p() { return C.#p } }\nresult = C.p',
    ];
    for (const script of scripts) {
      const { text } = minify(script);
      assert.ok(text.length < script.length, script);
      const run = (source) => JSON.stringify(runInNewContext(`var result;\n${source}\n;result`));
      assert.equal(run(text), run(script), `${script}\n---\n${text}`);
    }
  });

  it('keeps the token sequence of every script of the shell', () => {
    const files = ['web', 'web/shell'].flatMap((folder) => readdirSync(join(repository, folder))
      .filter((name) => name.endsWith('.js')).map((name) => join(repository, folder, name)));
    assert.ok(files.length > 10);
    for (const file of files) {
      const source = readFileSync(file, 'utf8');
      const { text, sourceType } = minify(source);
      assert.deepEqual(tokens(text, sourceType), tokens(source, sourceType), file);
      assert.ok(text.length < source.length * 0.8, file);
      const { comments } = espree.tokenize(text, { ecmaVersion: 'latest', sourceType, comment: true });
      assert.deepEqual(comments, [], file);
    }
  });
});
