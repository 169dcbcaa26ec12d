"""The touch targets of a page's controls measured from its layout: for each
control a finger may need (push buttons, a date's stepper's among them
while it shows, check boxes and radio buttons with their captions, edit boxes that take input, scroll bars, and each arrow of
a spinner or a date's spin buttons), the side of the largest square of CSS
pixels in which every point hits that control, as the browser finds the
element at each point."""
import json

# In the page: the largest all-hit square, in CSS pixels, by target name
# ("Kick 2, Datum", "Kick 2, Datum \u25B2", ...), sampled every `step`
# pixels, of the controls with the data-names in `only` (all if null). A
# square found is at most a step smaller than the true one.
STEP, FINE_STEP = 2, 0.5
MEASURE = r"""((step, only, reach) => {
  const named = n => document.querySelector(`[data-name="${CSS.escape(n)}"]`);
  const nameOf = e => {
    const input = e.tagName === 'LABEL' ? e.firstChild : e;
    return (input.getAttribute('aria-label') || e.textContent || e.dataset.name).trim();
  };
  // The spin column of a control: the date's beside it, or the spinner itself.
  const column = e => e.dataset.spin ? e : e.getAttribute('role') === 'spinbutton' &&
                      e.tagName === 'DIV' ? e : e.nextElementSibling && e.nextElementSibling.dataset.spin ?
                      e.nextElementSibling : null;
  const arrow = (col, y) => {
    const r = col.getBoundingClientRect();
    return y < r.top + r.height / 2 ? ' \u25B2' : ' \u25BC';
  };
  const owner = (x, y) => {
    let e = document.elementFromPoint(x, y);
    if (!e) return null;
    if (e.dataset.pad) {
      const c = named(e.dataset.pad);
      return e.dataset.arrows ? nameOf(c) + arrow(column(c), y) : nameOf(c);
    }
    while (e && !e.dataset.name && !e.dataset.spin) e = e.parentElement;
    if (!e) return null;
    if (e.dataset.spin) return nameOf(e._date) + arrow(e, y);
    if (e.getAttribute('role') === 'spinbutton' && e.tagName === 'DIV') return nameOf(e) + arrow(e, y);
    return nameOf(e);
  };
  const wanted = e => e.tagName === 'BUTTON' || e.tagName === 'LABEL' ||
                      (e.tagName === 'INPUT' && (e.type === 'range' || !e.readOnly)) ||
                      (e.tagName === 'DIV' && e.getAttribute('role') === 'spinbutton');
  const controls = Array.from(document.querySelectorAll('[data-name]')).filter(
    e => e.dataset.name && e.getClientRects().length && !e.closest('[inert]') && wanted(e) &&
         (!only || only.includes(e.dataset.name)));
  const result = {};
  controls.forEach(e => {
    const keys = [];
    const col = column(e);
    if (!col || e.tagName === 'INPUT') keys.push(nameOf(e));
    if (col) keys.push(nameOf(e) + ' \u25B2', nameOf(e) + ' \u25BC');
    const r = e.getBoundingClientRect();
    const left = Math.max(0, r.left - reach), top = Math.max(0, r.top - reach);
    const right = Math.min(innerWidth, r.right + reach), bottom = Math.min(innerHeight, r.bottom + reach);
    const cols = Math.floor((right - left) / step), rows = Math.floor((bottom - top) / step);
    const hits = [];
    for (let j = 0; j < rows; j++)
      for (let i = 0; i < cols; i++) hits.push(owner(left + i * step + 0.5, top + j * step + 0.5));
    keys.forEach(key => {
      let best = 0, prev = new Array(cols).fill(0);
      for (let j = 0; j < rows; j++) {
        const row = new Array(cols).fill(0);
        for (let i = 0; i < cols; i++) {
          if (hits[j * cols + i] !== key) continue;
          row[i] = 1 + (i && j ? Math.min(prev[i - 1], prev[i], row[i - 1]) : 0);
          best = Math.max(best, row[i]);
        }
        prev = row;
      }
      result[key] = {side: best ? (best - 1) * step : 0, name: e.dataset.name};
    });
  });
  return result;
})(%s, %s, %s)"""


def target_sizes(page, only=None):
    """The side of each control's largest touch target, in CSS pixels, of
    the controls with the data-names in `only` (all if None): found every
    STEP pixels, and again every FINE_STEP pixels for the controls with a
    target found short of 24 pixels, which the coarse search's error may
    have made so."""
    found = page.eval(MEASURE % (STEP, json.dumps(only), 30))
    close = sorted({t["name"] for t in found.values() if t["side"] < 24})
    for name in close:  # one at a time, each a short while; a square of 24
        found.update(page.eval(MEASURE % (FINE_STEP, json.dumps([name]), 24)))
    return {key: t["side"] for key, t in found.items()}


def small_targets(page, leave_out=()):
    """The targets (name: side) below 24 CSS pixels, those named in
    `leave_out` aside."""
    return {key: side for key, side in target_sizes(page).items()
            if key not in leave_out and side < 24}
