// The icons of the browser shell: the glyphs the app names in symbol fonts (a font and a
// character), drawn as inline SVG on a 24-unit square in the colour of the text around them.

const svgNamespace = 'http://www.w3.org/2000/svg';

function svg(shapes) {
  const icon = document.createElementNS(svgNamespace, 'svg');
  icon.setAttribute('viewBox', '0 0 24 24');
  icon.setAttribute('aria-hidden', 'true');
  icon.classList.add('icon');
  for (const [tag, attributes] of shapes) {
    const shape = icon.appendChild(document.createElementNS(svgNamespace, tag));
    for (const [key, value] of Object.entries(attributes)) shape.setAttribute(key, value);
  }
  return icon;
}

const line = { fill: 'none', stroke: 'currentColor', 'stroke-width': '2.2',
  'stroke-linecap': 'round', 'stroke-linejoin': 'round' };
const solid = { fill: 'currentColor' };
const triangle = (points) => () => svg([['polygon', { ...solid, points }]]);

// Each draws its glyph; the module names the button it stands on (its spoken name).
const icons = {
  'MS Reference Specialty|:': () => svg([
    ['path', { ...line, d: 'M4.5 12a7.5 7.5 0 1 0 2.2-5.3' }],
    ['polyline', { ...line, points: '3.5 3.8 4.2 8 8.4 7.3' }],
    ['polyline', { ...line, points: '12 7.5 12 12 15.2 14' }],
  ]),
  'Webdings|3': triangle('17,4 17,20 5,12'),
  'Webdings|4': triangle('7,4 7,20 19,12'),
  'Webdings|5': triangle('4,17 20,17 12,6'),
  'Webdings|6': triangle('4,7 20,7 12,18'),
  'Wingdings 3|O': () => svg([
    ['path', { ...line, d: 'M8 9h7.5a4.5 4.5 0 0 1 0 9H9' }],
    ['polyline', { ...line, points: '11.5 5.5 8 9 11.5 12.5' }],
  ]),
  'Wingdings|*': () => svg([
    ['rect', { ...line, x: '3', y: '5.5', width: '18', height: '13', rx: '1.5' }],
    ['polyline', { ...line, points: '3.5 6.5 12 13 20.5 6.5' }],
  ]),
  'Wingdings 2|3': () => svg([
    ['polyline', { ...line, points: '4 6.5 20 6.5' }],
    ['path', { ...line, d: 'M9.5 6.5V4.5h5v2M6.5 6.5l1 13h9l1-13' }],
    ['polyline', { ...line, points: '10 10.5 10 16' }],
    ['polyline', { ...line, points: '14 10.5 14 16' }],
  ]),
};

export function symbolIcon(font, text) {
  return font === 'Helvetica' ? null : icons[`${font}|${text}`] ?? null;
}
