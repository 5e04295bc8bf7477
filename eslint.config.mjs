// ESLint for the JavaScript of Trivelda: the browser shell (web/), its service worker, and the
// Node scripts and tests. Only ESLint's recommended rules, which find faults (an undefined
// name, an unused variable, an unreachable branch); the layout of the code is left alone.
// Run: npx eslint
import js from '@eslint/js';
import globals from 'globals';

export default [
  // What the builds write (the compiled app among it) is not ours to lint.
  { ignores: ['build/'] },
  {
    files: [
      'web/*.js', 'web/shell/*.js', 'web/**/*.mjs', 'tests/e2e/*.mjs', 'tests/engines/*.mjs',
      'tests/tools/*.mjs', 'tools/*.mjs', 'eslint.config.mjs',
    ],
    ...js.configs.recommended,
    languageOptions: { ecmaVersion: 2022, sourceType: 'module' },
  },
  // The shell's modules run in the page.
  {
    files: ['web/*.js', 'web/shell/*.js', 'web/**/*.mjs'],
    ignores: ['web/service-worker.js', 'web/icons/*.mjs'],
    languageOptions: { globals: globals.browser },
  },
  // The service worker is a classic script in a worker of its own.
  {
    files: ['web/service-worker.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  // The icon drawer is a Node script kept beside the icons it writes.
  {
    files: ['web/icons/*.mjs', 'tools/*.mjs', 'eslint.config.mjs'],
    languageOptions: { globals: globals.node },
  },
  // The tests of the tools run in Node alone.
  {
    files: ['tests/tools/*.mjs'],
    languageOptions: { globals: globals.node },
  },
  // The tests run in Node and hand functions to the page they drive (page.evaluate), which
  // run there: both sets of names are theirs.
  {
    files: ['tests/e2e/*.mjs', 'tests/engines/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
