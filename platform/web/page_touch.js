// Targets for a finger: a control smaller than MinTarget design pixels gets
// an invisible pad that widens the area a touch or click hits, up to half
// way to each neighbour, without changing how the window looks. A pad lies
// under every control of its container (a control's own box always hits the
// control), except a spinner's: it lies over the readouts beside it and, for
// a date's spin buttons, over the blank end of the date's box, and steps up
// above the spinner's middle and down below it.
mergeInto(LibraryManager.library, {
  $PageTouch: {
    // 24 CSS pixels (WCAG 2.2, 2.5.8) from a scale of 0.75 on.
    MinTarget: 32,
    pending: [],  // containers whose pads are laid out at the next turn

    // Lays out the pads of a container once the program's present changes
    // are made.
    Schedule: function(host) {
      if (!host || PageTouch.pending.indexOf(host) >= 0) return;
      if (!PageTouch.pending.length) setTimeout(PageTouch.LayoutPending, 0);
      PageTouch.pending.push(host);
    },

    LayoutPending: function() {
      var hosts = PageTouch.pending;
      PageTouch.pending = [];
      hosts.forEach(PageTouch.Layout);
    },

    Box: function(e) {
      var s = e.style, l = parseFloat(s.left), t = parseFloat(s.top);
      return {e: e, l: l, t: t, r: l + parseFloat(s.width), b: t + parseFloat(s.height)};
    },

    // The windowed children of a container that are shown when it is, the
    // date spin columns among them.
    Shown: function(host) {
      return Array.prototype.filter.call(host.children, function(e) {
        return (e.dataset.name || e.dataset.spin) && e.style.display !== 'none';
      }).map(PageTouch.Box);
    },

    // What a pad does for its control: null for a control a finger need not
    // reach (a readout) or must not (one out of reach, inert).
    Kind: function(e) {
      if (e.inert) return null;
      if (e.dataset.spin || e.getAttribute('role') === 'spinbutton' && e.tagName === 'DIV')
        return 'spin';
      if (e.tagName === 'BUTTON' || e.tagName === 'LABEL') return 'press';
      if (e.tagName === 'INPUT' && e.type === 'range') return 'range';
      if (e.tagName === 'INPUT' && !e.readOnly) return 'focus';
      return null;
    },

    // The span [from, to] a pad takes on one axis: the control's [a, b]
    // widened to `min` within [lo, hi], as evenly as the limits allow.
    Span: function(a, b, lo, hi, min) {
      if (b - a >= min) return [a, b];
      var from = Math.max(lo, (a + b - min) / 2), to = Math.min(hi, from + min);
      from = Math.max(lo, to - min);
      return [Math.min(from, a), Math.max(to, b)];
    },

    // The spinners standing in one row with control c, left and right of it.
    SpinRow: function(c, boxes) {
      var row = {left: false, right: false};
      boxes.forEach(function(o) {
        if (o === c || PageTouch.Kind(o.e) !== 'spin' || !(o.t < c.b && o.b > c.t)) return;
        if (o.r <= c.l) row.left = true;
        if (o.l >= c.r) row.right = true;
      });
      return row;
    },

    // The pad of control c among the container's shown children: each
    // neighbour beside it on one axis limits it to half way there, except
    // in a row of spinners too close for a finger each: one between two
    // others takes the gaps on both sides whole, its neighbours none.
    PadBox: function(c, boxes, width, height, spin) {
      var lo = {x: 0, y: 0}, hi = {x: width, y: height}, mid = function(p, q) { return (p + q) / 2; };
      var between = function(b) { var row = PageTouch.SpinRow(b, boxes); return row.left && row.right; };
      // Where the gap between c and a neighbouring spinner o is split.
      var split = function(o, cEdge, oEdge) {
        if (!spin || PageTouch.Kind(o.e) !== 'spin') return mid(cEdge, oEdge);
        if (between(c)) return oEdge;
        return between(o) ? cEdge : mid(cEdge, oEdge);
      };
      boxes.forEach(function(o) {
        if (o === c || o.e._date === c.e || c.e._date === o.e) return;  // a date and its spin
        if (spin && o.e.readOnly) return;  // a spinner's pad lies over a readout
        var columns = o.l < c.r && o.r > c.l, rows = o.t < c.b && o.b > c.t;
        if (columns && !rows) {
          if (o.t < c.t) lo.y = Math.max(lo.y, mid(o.b, c.t));
          else hi.y = Math.min(hi.y, mid(c.b, o.t));
        } else if (rows && !columns) {
          if (o.l < c.l) lo.x = Math.max(lo.x, split(o, c.l, o.r));
          else hi.x = Math.min(hi.x, split(o, c.r, o.l));
        } else if (rows && columns) {  // overlapping boxes split their overlap
          if (mid(o.t, o.b) < mid(c.t, c.b)) lo.y = Math.max(lo.y, mid(c.t, o.b));
          else hi.y = Math.min(hi.y, mid(c.b, o.t));
        }
      });
      var m = PageTouch.MinTarget;
      var x = PageTouch.Span(c.l, c.r, lo.x, hi.x, m);
      var y = PageTouch.Span(c.t, c.b, lo.y, hi.y, spin ? 2 * m : m);  // a target for each arrow
      if (c.e.dataset.spin) {  // over the date box's blank end only
        var date = PageTouch.Box(c.e._date);
        x[0] = Math.max(x[0], date.r - m);
      }
      return {l: x[0], t: y[0], r: x[1], b: y[1]};
    },

    Layout: function(host) {
      Array.prototype.slice.call(host.querySelectorAll(':scope > [data-pad]')).forEach(
        function(pad) { pad.remove(); });
      if (!host.isConnected) return;
      var canvas = host.querySelector(':scope > canvas');
      var width = parseFloat(host.style.width), height = parseFloat(host.style.height);
      var boxes = PageTouch.Shown(host);
      boxes.forEach(function(c) {
        var kind = PageTouch.Kind(c.e), m = PageTouch.MinTarget;
        var spin = kind === 'spin';
        if (!kind || (c.r - c.l >= m && c.b - c.t >= (spin ? 2 * m : m))) return;
        var p = PageTouch.PadBox(c, boxes, width, height, spin);
        var pad = document.createElement('div');
        pad.dataset.pad = c.e.dataset.name || c.e._date.dataset.name;
        if (spin) pad.dataset.arrows = 'true';
        pad.setAttribute('aria-hidden', 'true');
        pad.style.cssText = 'position:absolute;left:' + p.l + 'px;top:' + p.t + 'px;width:' +
                            (p.r - p.l) + 'px;height:' + (p.b - p.t) + 'px';
        pad.addEventListener('mousedown', function(e) { e.preventDefault(); });
        pad.addEventListener('click', function(e) { PageTouch.Press(c.e, kind, pad, e); });
        if (spin) host.appendChild(pad);
        else host.insertBefore(pad, canvas ? canvas.nextSibling : host.firstChild);
      });
    },

    // A tap on a pad, as one on its control at the nearest point.
    Press: function(control, kind, pad, e) {
      var r = control.getBoundingClientRect();
      if (kind === 'press') {
        (control.tagName === 'LABEL' ? control.firstChild : control).click();
      } else if (kind === 'focus') {
        control.focus();
      } else if (kind === 'spin') {
        var upper = e.clientY < r.top + r.height / 2;
        (upper ? control.querySelector('button') : control.querySelector('button:last-of-type')).click();
      } else if (kind === 'range') {
        var share = Math.min(1, Math.max(0, (e.clientX - r.left) / r.width));
        var min = +control.min, max = +control.max, step = +control.step || 1;
        var to = min + Math.round(share * (max - min) / step) * step;
        if (to === +control.value) return;
        control.value = to;
        control.dispatchEvent(new Event('input'));
      }
    },
  },
});
