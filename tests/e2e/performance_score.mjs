// The performance score of a page load from its metrics, weighed as Lighthouse 10 and later
// weigh them for a mobile device. Each metric's value is scored on a log-normal curve that
// gives 0.9 at its 10th percentile ("p10") and 0.5 at its median, and the scores are added up
// by weight. Curves, weights and the error-function approximation are Lighthouse's published
// ones: docs/scoring.md of GoogleChrome/lighthouse, the scoring options of
// core/audits/metrics/{first-contentful-paint,speed-index,largest-contentful-paint,
// total-blocking-time,cumulative-layout-shift}.js, and getLogNormalScore() and erf() of
// core/lib/statistics.js (Abramowitz and Stegun 7.1.26).

export const mobileMetrics = {
  fcp: { weight: 0.10, p10: 1800, median: 3000 },
  si: { weight: 0.10, p10: 3387, median: 5800 },
  lcp: { weight: 0.25, p10: 2500, median: 4000 },
  tbt: { weight: 0.30, p10: 200, median: 600 },
  cls: { weight: 0.25, p10: 0.1, median: 0.25 },
};

function erf(x) {
  const sign = Math.sign(x);
  const a = Math.abs(x);
  const t = 1 / (1 + 0.3275911 * a);
  const y = t * (0.254829592 + t * (-0.284496736 + t * (1.421413741 +
    t * (-1.453152027 + t * 1.061405429))));
  return sign * (1 - y * Math.exp(-a * a));
}

// The score (0 to 1) of `value` on the curve through `p10` and `median`, held inside the band
// its value falls in (at least 0.9 up to p10, 0.5 to 0.9 up to the median, below 0.5 beyond).
export function logNormalScore({ p10, median }, value) {
  if (value <= 0) return 1;
  const inverseErfcOneFifth = 0.9061938024368232;
  const standardized = Math.log(value / median) * inverseErfcOneFifth / -Math.log(p10 / median);
  const score = (1 - erf(standardized)) / 2;
  if (value <= p10) return Math.max(0.9, Math.min(1, score));
  if (value <= median) return Math.max(0.5, Math.min(0.8999999999999999, score));
  return Math.max(0, Math.min(0.4999999999999999, score));
}

// The score (0 to 100, as Lighthouse rounds it) of the metrics given (by the keys of
// mobileMetrics); a metric left out has its weight shared among the others.
export function performanceScore(metrics) {
  let weighed = 0;
  let weights = 0;
  for (const [key, curve] of Object.entries(mobileMetrics)) {
    if (metrics[key] === undefined) continue;
    weighed += curve.weight * logNormalScore(curve, metrics[key]);
    weights += curve.weight;
  }
  return Math.round((100 * weighed) / weights);
}
