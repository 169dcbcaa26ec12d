// A stepper for a finger: while a date picker that a touch gave the focus
// keeps it, buttons of 44 CSS pixels, whatever the window's scale, step its
// day, month and year, in a box just below the date (above it where the
// screen ends). The date's own spin buttons, small on a window scaled down,
// keep working beside it; a date reached by the keyboard shows no stepper,
// and the window at rest looks as it always does.
mergeInto(LibraryManager.library, {
  $PageStepper__deps: ['$PageDate'],
  $PageStepper: {
    Size: 44,        // CSS pixels a button side
    touched: null,   // what the latest press of a finger was on
    box: null,       // the stepper, one for all dates, in the page's body
    date: null,      // the date it steps while shown
    // Per field of DD.MM.YYYY: its caption, where it lies in the text, and
    // the buttons' names for a screen reader.
    Fields: [
      {caption: 'Tag', from: 0, to: 2, later: 'Einen Tag später', earlier: 'Einen Tag früher'},
      {caption: 'Monat', from: 3, to: 5, later: 'Einen Monat später', earlier: 'Einen Monat früher'},
      {caption: 'Jahr', from: 6, to: 10, later: 'Ein Jahr später', earlier: 'Ein Jahr früher'},
    ],

    // A date picker shows the stepper when a touch gives it the focus, or
    // touches it while it has the focus, and hides it when the focus leaves.
    Attach: function(date) {
      PageStepper.Build();
      var show = function() {
        if (PageStepper.OnDate(PageStepper.touched, date) && document.activeElement === date)
          PageStepper.Show(date);
      };
      date.addEventListener('focus', show);
      date.addEventListener('click', show);
      date.addEventListener('blur', function(e) {
        if (!PageStepper.box.contains(e.relatedTarget)) PageStepper.Hide();
      });
    },

    // Whether a press on `e` was one on `date`: the box, its spin buttons
    // or the touch pad that enlarges them (a touch elsewhere that hands the
    // focus back to a date, such as closing a message, shows no stepper).
    OnDate: function(e, date) {
      if (!e) return false;
      var spin = e.closest && e.closest('[data-spin]');
      return e === date || (spin && spin._date === date) ||
             (!!e.dataset && e.dataset.pad === date.dataset.name);
    },

    Build: function() {
      if (PageStepper.box) return;
      window.addEventListener('pointerdown', function(e) {
        PageStepper.touched = e.pointerType === 'touch' ? e.target : null;
      }, true);
      window.addEventListener('keydown', function() { PageStepper.touched = null; }, true);
      window.addEventListener('resize', PageStepper.Update);  // a turned tablet
      var box = document.createElement('div'), k = PageStepper.Size, face = 'rgb(212,208,200)';
      box.setAttribute('role', 'group');
      box.dataset.stepper = 'date';
      box.style.cssText = 'position:absolute;z-index:1;display:none;grid-auto-flow:column;' +
                          'grid-template-rows:' + k + 'px auto ' + k + 'px;grid-template-columns:' +
                          'repeat(3,' + k + 'px);gap:2px 6px;padding:4px 6px;background:' + face +
                          ';border:2px outset ' + face + ';font:bold 13px "Liberation Sans";' +
                          'text-align:center;box-shadow:0 2px 6px rgba(0,0,0,0.5)';
      // A press anywhere on it leaves the focus in the date.
      box.addEventListener('mousedown', function(e) { e.preventDefault(); });
      var button = function(field, arrow, name, step) {
        var b = document.createElement('button');
        b.type = 'button';
        b.tabIndex = -1;
        b.textContent = arrow;
        b.dataset.name = name;
        b.setAttribute('aria-label', name);
        b.style.cssText = 'margin:0;padding:0;font-size:18px;color:black;background:' + face +
                          ';border:2px outset ' + face;
        b.addEventListener('click', function() { PageStepper.Step(field, step); });
        box.appendChild(b);
      };
      PageStepper.Fields.forEach(function(field) {
        button(field, '\u25B2', field.later, 1);
        var caption = document.createElement('span');
        caption.textContent = field.caption;
        caption.setAttribute('aria-hidden', 'true');
        box.appendChild(caption);
        button(field, '\u25BC', field.earlier, -1);
      });
      document.body.appendChild(box);
      PageStepper.box = box;
    },

    Show: function(date) {
      if (date.disabled || date.readOnly || date.closest('[inert]')) return;
      PageStepper.date = date;
      PageStepper.box.setAttribute('aria-label', (date.getAttribute('aria-label') || 'Datum') + ' stellen');
      PageStepper.box.style.display = 'grid';
      PageStepper.Place();
    },

    Hide: function() {
      PageStepper.date = null;
      if (PageStepper.box) PageStepper.box.style.display = 'none';
    },

    // Below the date, from its left edge, within the page's width.
    Place: function() {
      var box = PageStepper.box, r = PageStepper.date.getBoundingClientRect();
      var w = box.offsetWidth, h = box.offsetHeight, root = document.documentElement;
      var left = Math.max(0, Math.min(r.left, root.clientWidth - w));
      var top = r.bottom + 2 + h <= window.innerHeight || r.top - 2 - h < 0 ? r.bottom + 2 : r.top - 2 - h;
      box.style.left = left + window.scrollX + 'px';
      box.style.top = top + window.scrollY + 'px';
    },

    // After the date or the window changed: hidden once the date lost the
    // focus or can no longer be changed, else placed again.
    Update: function() {
      var date = PageStepper.date;
      if (!date) return;
      if (document.activeElement !== date || date.disabled || date.readOnly || date.closest('[inert]'))
        PageStepper.Hide();
      else
        PageStepper.Place();
    },

    Step: function(field, step) {
      var date = PageStepper.date;
      if (!date) return;
      date.setSelectionRange(field.from, field.to);
      PageDate.Step(date, step);
    },
  },
});
