// Lengths, colours and the font of the drawing, turned from the module's terms into CSS: the
// app lays itself out in device pixels, so every length it gives is divided by
// devicePixelRatio here, and every size reported to it is CSS pixels times that ratio. A pinch
// zoom changes neither: it enlarges what is drawn, and the app stays as it is laid out.

export const ratio = () => window.devicePixelRatio || 1;
export const px = (devicePixels) => `${devicePixels / ratio()}px`;
export const colour = (value) => `#${value.toString(16).padStart(6, '0')}`;
export const textFonts = 'Helvetica, Arial, "Liberation Sans", sans-serif';
// WebKit keeps a border's width in 64ths of a CSS pixel, rounded down, and draws it in whole
// device pixels, rounded down again: one device pixel at a ratio of 3 (0.333… px) would vanish.
// Rounded up to the next 64th, it is drawn.
export const border = (width, value) =>
  (width > 0 ? `${Math.ceil((width / ratio()) * 64) / 64}px solid ${colour(value)}` : '');
