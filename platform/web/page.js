// The page side of the web toolkit: the DOM elements of the windowed
// controls, the canvases that show the containers' surfaces, text measured
// and drawn with the embedded fonts, pictures decoded by the browser, the
// message box, and the queue of the browser's events that the program's
// message pump takes one by one. Every function here is called from C++
// (platform/web/page.h); the ones marked async suspend the program with
// ASYNCIFY until the browser answers.
mergeInto(LibraryManager.library, {
  $Page__deps: ['$PageFit', '$PageTouch', '$PageStepper'],
  $Page: {
    elements: [null],  // by control id; 0 is no control
    canvases: {},      // container id -> its surface's canvas
    devices: {},       // container id -> its surface at the screen's resolution
    SpinWidth: 13,     // the date pickers' spin buttons
    labels: {},        // label key -> the span a screen reader reads
    queue: [],         // events not yet taken by the program
    wake: null,        // resolves the program's wait for an event
    scratch: null,     // a canvas for measuring and drawing text
    focusTrail: [],    // the ids of the controls that took the focus, the latest last

    // A control is out of the keyboard's and the mouse's reach while a page
    // covers its window or while the user cannot see it; the touch targets
    // around a control, and those in it, follow its place, size, visibility
    // and reach.
    Reach: function(box) {
      box.inert = !!(box._underPage || box._outOfSight);
      if (box._spin) box._spin.inert = box.inert;
      if (box.parentNode) PageTouch.Schedule(box.parentNode);
      if (Page.canvases[Page.elements.indexOf(box)]) PageTouch.Schedule(box);
      PageStepper.Update();
    },

    // The focus goes to the latest control of the trail outside `box` (if
    // any) that can still take it, else to nothing.
    FocusEarlier: function(box) {
      for (var i = Page.focusTrail.length - 1; i >= 0; i--) {
        var other = Page.elements[Page.focusTrail[i]];
        if (!other || (box && box.contains(other)) || other.closest('[inert]') || !other.offsetParent)
          continue;
        var input = other.tagName === 'LABEL' ? other.firstChild : other;
        if (input.disabled) continue;
        input.focus();
        if (document.activeElement === input) return;
      }
    },

    NoteFocus: function(id) {
      var trail = Page.focusTrail, at = trail.indexOf(id);
      if (at >= 0) trail.splice(at, 1);
      trail.push(id);
      if (trail.length > 16) trail.shift();
    },

    Str: function(ptr) { return UTF8ToString(ptr); },

    // A copy of the text in the program's memory, which the program frees.
    Copy: function(text) {
      var size = lengthBytesUTF8(text) + 1, copy = _malloc(size);
      stringToUTF8(text, copy, size);
      return copy;
    },

    // This page's address, without what it carried, carrying the text.
    LinkAddress: function(text) {
      return location.href.split('#')[0].split('?')[0] + '#' + text;
    },

    Css: function(rgb) {
      return 'rgb(' + ((rgb >> 16) & 255) + ',' + ((rgb >> 8) & 255) + ',' + (rgb & 255) + ')';
    },

    // An event for the program: [kind, control id, a, b, c].
    Post: function(kind, id, a, b, c) {
      Page.queue.push([kind, id, a | 0, b | 0, c | 0]);
      if (Page.wake) {
        var wake = Page.wake;
        Page.wake = null;
        wake();
      }
    },

    Button: function(e) { return e.button === 2 ? 1 : e.button === 1 ? 2 : 0; },

    // Mouse presses and moves over a windowed control, in its own client
    // coordinates; they reach the program before the control acts on them.
    WatchMouse: function(box, id) {
      box.addEventListener('mousedown', function(e) {
        var r = box.getBoundingClientRect(), k = PageFit.scale;
        Page.Post(5, id, Page.Button(e), (e.clientX - r.left) / k, (e.clientY - r.top) / k);
      }, true);
      box.addEventListener('mousemove', function(e) {
        var r = box.getBoundingClientRect(), k = PageFit.scale;
        Page.Post(6, id, (e.clientX - r.left) / k, (e.clientY - r.top) / k, 0);
      });
    },

    // A surface pixel 0xFFRRGGBB as a canvas pixel (RGBA in memory).
    Rgba: function(p) {
      return 0xFF000000 | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >>> 16) & 0xFF);
    },

    // Where the window is shown at more than one device pixel to the design
    // pixel, a container's surface shown through a copy at that resolution: surface pixel (x, y)
    // covers device columns cols[x] to cols[x + 1] and rows rows[y] to
    // rows[y + 1]. `taken` holds the surface pixels the copy last took (0:
    // unknown), so that text and pictures drawn sharp into it stay until
    // their pixels on the surface change. Null at a ratio of 1.
    Device: function(id, width, height) {
      var canvas = Page.canvases[id], ratio = PageFit.Ratio();
      if (!canvas) return null;
      var d = Page.devices[id];
      if (d && d.ratio === ratio && d.width === width && d.height === height) return d;
      delete Page.devices[id];
      canvas.style.width = width + 'px';
      canvas.style.height = height + 'px';
      if (ratio <= 1) return null;
      var edges = function(n) {
        var e = [];
        for (var i = 0; i <= n; i++) e.push(Math.floor(i * ratio));
        return e;
      };
      d = {ratio: ratio, width: width, height: height, cols: edges(width), rows: edges(height),
           taken: new Uint32Array(width * height), fresh: true};
      d.image = new ImageData(d.cols[width], d.rows[height]);
      d.px = new Uint32Array(d.image.data.buffer);
      canvas.width = d.cols[width];
      canvas.height = d.rows[height];
      Page.devices[id] = d;
      return d;
    },

    // Enlarges the surface pixels of a rectangle that changed since the copy
    // last took them.
    Enlarge: function(d, pixels, left, top, right, bottom) {
      var heap = HEAPU32, base = pixels >> 2, w = d.width, stride = d.cols[w];
      for (var y = top; y < bottom; y++) {
        for (var x = left; x < right; x++) {
          var i = y * w + x, p = heap[base + i];
          if (d.taken[i] === p) continue;
          d.taken[i] = p;
          var c = Page.Rgba(p), from = d.cols[x], to = d.cols[x + 1];
          for (var dy = d.rows[y]; dy < d.rows[y + 1]; dy++)
            for (var dx = from; dx < to; dx++) d.px[dy * stride + dx] = c;
        }
      }
    },

    // After something was drawn sharp over a rectangle: the copy counts as
    // showing the surface there.
    Take: function(d, pixels, left, top, right, bottom) {
      var heap = HEAPU32, base = pixels >> 2, w = d.width;
      for (var y = top; y < bottom; y++)
        d.taken.set(heap.subarray(base + y * w + left, base + y * w + right), y * w + left);
    },

    // The device rectangle [x, y, width, height] of a surface rectangle.
    DeviceRect: function(d, left, top, right, bottom) {
      return [d.cols[left], d.rows[top], d.cols[right] - d.cols[left],
              d.rows[bottom] - d.rows[top]];
    },

    // The coverage (red channel, RGBA) of a text's glyphs over a w × h area
    // whose top left the box's top left lies at (x, y) from, drawn `scale`
    // times the CSS size.
    TextCover: function(css, stretch, text, wrap, x, y, w, h, scale) {
      var ctx = Page.Context();
      ctx.canvas.width = Math.max(ctx.canvas.width, w);
      ctx.canvas.height = Math.max(ctx.canvas.height, h);
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.fillStyle = 'black';
      ctx.fillRect(0, 0, w, h);
      ctx.font = css;
      var k = stretch / 100, m = Page.Metrics(ctx);
      var lines = Page.Lines(ctx, text, wrap, k);
      ctx.fillStyle = 'white';
      ctx.textBaseline = 'alphabetic';
      ctx.setTransform(k * scale, 0, 0, scale, x, y);
      lines.forEach(function(line, i) { ctx.fillText(line, 0, m.ascent + i * m.height); });
      return ctx.getImageData(0, 0, w, h).data;
    },

    // Lays the colour `rgb` over the pixels of `target` (a row every
    // `stride`) by a coverage of w × h from (left, top): a crisp font sets
    // the pixels its glyphs cover at least half; otherwise the glyphs' edges
    // are blended. `rgba`: the target holds canvas pixels, else surface ones.
    Blend: function(target, base, stride, left, top, w, h, cover, rgb, crisp, rgba) {
      var r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
      var hi = rgba ? 0 : 16, lo = rgba ? 16 : 0;
      for (var y = 0; y < h; y++) {
        for (var x = 0; x < w; x++) {
          var a = cover[(y * w + x) * 4];
          if (a === 0 || (crisp && a < 128)) continue;
          var at = base + (top + y) * stride + left + x;
          if (crisp || a === 255) {
            target[at] = 0xFF000000 | (r << hi) | (g << 8) | (b << lo);
            continue;
          }
          var p = target[at], f = a / 255;
          var pr = (p >>> hi) & 255, pg = (p >>> 8) & 255, pb = (p >>> lo) & 255;
          target[at] = 0xFF000000 | (Math.round(pr + (r - pr) * f) << hi) |
                       (Math.round(pg + (g - pg) * f) << 8) | (Math.round(pb + (b - pb) * f) << lo);
        }
      }
    },

    // The upper and the lower arrow button of a spinner in `host`, out of
    // the tab order and hidden from screen readers (the spinner's keys do
    // the same); a press keeps the focus where it is.
    SpinButtons: function(host, css, step) {
      ['\u25B2', '\u25BC'].forEach(function(arrow, down) {
        var b = document.createElement('button');
        b.type = 'button';
        b.tabIndex = -1;
        b.textContent = arrow;
        b.setAttribute('aria-hidden', 'true');
        b.style.cssText = 'padding:0;margin:0;line-height:1;' + css;
        b.addEventListener('mousedown', function(e) { e.preventDefault(); });
        b.addEventListener('click', function() { step(down); });
        host.appendChild(b);
      });
    },

    // A canvas showing a picture of 32-bit surface pixels.
    PictureCanvas: function(pixels, width, height) {
      var canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      var image = new ImageData(width, height), rgba = new Uint32Array(image.data.buffer);
      for (var i = 0; i < width * height; i++) rgba[i] = Page.Rgba(HEAPU32[(pixels >> 2) + i]);
      canvas.getContext('2d').putImageData(image, 0, 0);
      return canvas;
    },

    Context: function() {
      if (!Page.scratch) Page.scratch = document.createElement('canvas');
      return Page.scratch.getContext('2d', {willReadFrequently: true});
    },

    // A text's lines: one per line break, each broken at blanks into
    // `wrap` pixels when `wrap` > 0.
    Lines: function(ctx, text, wrap, stretch) {
      var out = [];
      text.split('\n').forEach(function(paragraph) {
        if (wrap <= 0) { out.push(paragraph); return; }
        var line = '';
        paragraph.split(' ').forEach(function(word, i) {
          var tried = i === 0 ? word : line + ' ' + word;
          if (i > 0 && ctx.measureText(tried).width * stretch > wrap && line !== '') {
            out.push(line);
            line = word;
          } else {
            line = tried;
          }
        });
        out.push(line);
      });
      return out;
    },

    // A push button's caption takes the button's text area (four pixels in
    // from each side) at the design stretch, and wraps within that width.
    FitCaption: function(box) {
      var caption = box.lastChild, k = +(box.dataset.stretch || 100) / 100;
      caption.style.display = 'block';
      caption.style.width = (parseFloat(box.style.width) - 8) / k + 'px';
      caption.style.transform = k === 1 ? '' : 'scaleX(' + k + ')';
      caption.style.transformOrigin = 'left center';
      caption.style.textAlign = 'center';
    },

    Metrics: function(ctx) {
      var m = ctx.measureText('Hg');
      var ascent = Math.round(m.fontBoundingBoxAscent);
      return {ascent: ascent, height: ascent + Math.round(m.fontBoundingBoxDescent)};
    },
  },

  page_create__deps: ['$Page', '$PageDate'],
  // Creates the element of a windowed control inside its parent's element
  // (the page's body for the form) and returns the control's id. Kinds: 0
  // form, 1 container, 2 push button, 3 edit box, 4 check box, 5 radio
  // button, 6 scroll bar, 7 up-down spinner, 8 date picker.
  page_create: function(kind, parent, name) {
    var id = Page.elements.length;
    var box, input;
    if (kind <= 1) {
      box = document.createElement('div');
      var canvas = document.createElement('canvas');
      canvas.style.cssText = 'position:absolute;left:0;top:0';
      box.appendChild(canvas);
      Page.canvases[id] = canvas;
      box.addEventListener('mousedown', function(e) {
        if (e.target !== canvas) return;
        Page.Post(5, id, Page.Button(e), e.offsetX, e.offsetY);
      });
      box.addEventListener('mousemove', function(e) {
        if (e.target === canvas) Page.Post(6, id, e.offsetX, e.offsetY, 0);
      });
      box.addEventListener('mouseup', function(e) {
        if (e.target === canvas) Page.Post(8, id, Page.Button(e), e.offsetX, e.offsetY);
      });
      box.style.overflow = 'hidden';
      // What lies beyond a container's edge is cut off, never scrolled into
      // view (the browser would do so for a control that takes the focus).
      box.addEventListener('scroll', function() { box.scrollTop = 0; box.scrollLeft = 0; });
      if (kind === 0) {
        box.style.position = 'relative';
        PageFit.Attach(box, function() { Page.Post(10, id); });
      }
    } else if (kind === 2) {
      box = document.createElement('button');
      box.type = 'button';
      box.appendChild(document.createElement('span'));
      box.addEventListener('click', function() { Page.Post(1, id); });
    } else if (kind === 3) {
      box = document.createElement('input');
      box.type = 'text';
      box.spellcheck = false;
      box.addEventListener('input', function() { Page.Post(2, id); });
    } else if (kind === 4 || kind === 5) {
      // The caption beside the indicator is part of the control's box.
      box = document.createElement('label');
      input = document.createElement('input');
      input.type = kind === 4 ? 'checkbox' : 'radio';
      input.name = 'group' + parent;  // radio buttons group by parent
      input.style.cssText = 'margin:0 4px 0 0;vertical-align:middle;flex:none';
      box.appendChild(input);
      box.appendChild(document.createElement('span'));
      box.style.display = 'flex';
      box.style.alignItems = 'center';
      box.style.whiteSpace = 'nowrap';
      input.addEventListener('change', function() { Page.Post(3, id, input.checked ? 1 : 0); });
    } else if (kind === 6) {
      box = document.createElement('input');
      box.type = 'range';
      box.addEventListener('input', function() { Page.Post(4, id, +box.value); });
      // The classic keys: Left and Up one step back, Right and Down one
      // step on, Page Up and Page Down a large step, Home and End the ends.
      box.addEventListener('keydown', function(e) {
        var small = +box.step || 1, large = +(box.dataset.large || 1);
        var moves = {ArrowLeft: -small, ArrowUp: -small, ArrowRight: small, ArrowDown: small,
                     PageUp: -large, PageDown: large};
        var to;
        if (e.key in moves) to = +box.value + moves[e.key];
        else if (e.key === 'Home') to = +box.min;
        else if (e.key === 'End') to = +box.max;
        else return;
        e.preventDefault();
        to = Math.min(+box.max, Math.max(+box.min, to));
        if (to === +box.value) return;
        box.value = to;
        Page.Post(4, id, to);
      });
    } else if (kind === 7) {
      box = document.createElement('div');
      box.tabIndex = 0;
      box.setAttribute('role', 'spinbutton');
      Page.SpinButtons(box, 'display:block;width:100%;height:50%;font-size:7px', function(down) {
        Page.Post(7, id, down);
        box.focus();
      });
      box.addEventListener('keydown', function(e) {
        if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
          e.preventDefault();
          Page.Post(7, id, e.key === 'ArrowDown' ? 1 : 0);
        }
      });
    } else {
      // DD.MM.YYYY; Up and Down, and the spin buttons at the right, step
      // the day, month or year at the caret; given the focus by a touch,
      // the date shows a stepper with a finger's buttons for each.
      box = document.createElement('input');
      box.type = 'text';
      box.spellcheck = false;
      box.setAttribute('role', 'spinbutton');
      box.addEventListener('keydown', function(e) {
        if (e.key !== 'ArrowUp' && e.key !== 'ArrowDown') return;
        e.preventDefault();
        PageDate.Step(box, e.key === 'ArrowUp' ? 1 : -1);
      });
      box._spin = document.createElement('div');
      box._spin.dataset.spin = 'date';
      box._spin._date = box;
      box._spin.style.cssText = 'position:absolute;display:flex;flex-direction:column';
      // A spin button steps the part at the caret; on a box without the
      // focus (a first tap) there is none yet, and it steps the day.
      Page.SpinButtons(box._spin, 'flex:1;width:100%;font-size:6px;border-width:1px', function(down) {
        if (document.activeElement !== box) {
          box.focus();
          box.setSelectionRange(0, 2);
        }
        PageDate.Step(box, down ? -1 : 1);
      });
      PageStepper.Attach(box);
      box.addEventListener('change', function() {
        var typed = PageDate.Parse(box.value);
        PageDate.Show(box, typed && PageDate.Valid(typed) && PageDate.InRange(box, typed)
                             ? typed : PageDate.Parse(box.dataset.valid));
      });
    }
    box.dataset.name = Page.Str(name);
    box.style.position = box.style.position || 'absolute';
    box.style.boxSizing = 'border-box';
    box.style.margin = '0';
    if (kind >= 2 && kind !== 4 && kind !== 5) box.style.padding = '0';
    if (box._spin) box.style.paddingRight = Page.SpinWidth + 'px';
    if (kind >= 2) Page.WatchMouse(box, id);
    if (kind >= 2) box.addEventListener('focusin', function() { Page.NoteFocus(id); });
    Page.elements.push(box);
    if (parent) {
      Page.elements[parent].appendChild(box);
      if (box._spin) Page.elements[parent].appendChild(box._spin);
      PageTouch.Schedule(Page.elements[parent]);
    }
    return id;
  },

  page_destroy__deps: ['$Page'],
  page_destroy: function(id) {
    var box = Page.elements[id];
    if (box && box.parentNode) {
      PageTouch.Schedule(box.parentNode);
      box.parentNode.removeChild(box);
    }
    if (box && box._spin && box._spin.parentNode) box._spin.parentNode.removeChild(box._spin);
    Page.elements[id] = null;
    delete Page.canvases[id];
    delete Page.devices[id];
  },

  page_set_bounds__deps: ['$Page'],
  page_set_bounds: function(id, left, top, width, height) {
    var box = Page.elements[id], s = box.style;
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = width + 'px';
    s.height = height + 'px';
    if (box === PageFit.form) PageFit.Fit();
    Page.Reach(box);
    if (box.tagName === 'BUTTON' && box.parentNode) Page.FitCaption(box);
    if (box._spin) {
      // Inside the box's border of two pixels, at its right.
      var spin = box._spin.style;
      spin.left = (left + width - 2 - Page.SpinWidth) + 'px';
      spin.top = (top + 2) + 'px';
      spin.width = Page.SpinWidth + 'px';
      spin.height = Math.max(0, height - 4) + 'px';
    }
  },

  page_set_visible__deps: ['$Page'],
  page_set_visible: function(id, visible) {
    Page.elements[id].style.display = visible ? '' : 'none';
    if (Page.elements[id].style.display === '' && Page.elements[id].tagName === 'LABEL')
      Page.elements[id].style.display = 'flex';
    if (Page.elements[id]._spin) Page.elements[id]._spin.style.display = visible ? 'flex' : 'none';
    Page.Reach(Page.elements[id]);
  },

  // The input of a control (the box itself, or the check or radio inside it).
  $PageInput__deps: ['$Page'],
  $PageInput: function(id) {
    var box = Page.elements[id];
    return box.tagName === 'LABEL' ? box.firstChild : box;
  },

  page_set_enabled__deps: ['$PageInput'],
  page_set_enabled: function(id, enabled) {
    var input = PageInput(id);
    if ('disabled' in input && input.tagName !== 'DIV') input.disabled = !enabled;
    else input.setAttribute('aria-disabled', enabled ? 'false' : 'true');
    if (input._spin) input._spin.querySelectorAll('button').forEach(function(b) { b.disabled = !enabled; });
    PageStepper.Update();
  },

  page_focus__deps: ['$Page', '$PageInput'],
  // The control the program gives the focus to is noted even under a page
  // (which keeps the focus itself): it takes the focus when the page closes.
  page_focus: function(id) {
    Page.NoteFocus(id);
    PageInput(id).focus();
  },

  page_focused__deps: ['$PageInput'],
  page_focused: function(id) { return document.activeElement === PageInput(id) ? 1 : 0; },

  page_blur__deps: ['$Page'],
  // Takes the focus from the control or from a control inside it.
  page_blur: function(id) {
    var box = Page.elements[id], focus = document.activeElement;
    if (focus && box.contains(focus)) { focus.blur(); return 1; }
    return 0;
  },

  page_set_in_sight__deps: ['$Page'],
  page_set_in_sight: function(id, inSight) {
    var box = Page.elements[id];
    box._outOfSight = !inSight;
    Page.Reach(box);
  },

  page_give_focus_back__deps: ['$Page'],
  // Moves the focus out of a control that went out of sight: to the latest
  // control before it that can still take it, else to nothing.
  page_give_focus_back: function(id) {
    var box = Page.elements[id], focus = document.activeElement;
    if (!focus || !box.contains(focus)) return;
    focus.blur();
    Page.FocusEarlier(box);
  },

  page_set_tab_index__deps: ['$PageInput'],
  page_set_tab_index: function(id, index) { PageInput(id).tabIndex = index; },

  page_set_accessible_name__deps: ['$PageInput'],
  page_set_accessible_name: function(id, name) {
    var input = PageInput(id);
    input.setAttribute('aria-label', UTF8ToString(name));
    if (input.tagName === 'DIV' && !input.getAttribute('role')) input.setAttribute('role', 'group');
  },

  page_set_caption__deps: ['$Page'],
  // The caption of a button, check box or radio button; the screen reader
  // hears a button's caption in one line.
  page_set_caption: function(id, text) {
    var box = Page.elements[id], caption = UTF8ToString(text);
    box.lastChild.textContent = caption;
    if (box.tagName === 'BUTTON') box.setAttribute('aria-label', caption.replace(/\s+/g, ' ').trim());
  },

  page_set_font__deps: ['$Page'],
  // The font of a control's text: the embedded face, its height in pixels,
  // bold or not, its colour and the stretch that gives the design width.
  page_set_font: function(id, face, height, bold, rgb, stretch) {
    var box = Page.elements[id];
    box.style.font = (bold ? 'bold ' : '') + height + 'px "' + UTF8ToString(face) + '"';
    box.style.color = Page.Css(rgb);
    if (box.tagName === 'BUTTON') {
      box.dataset.stretch = stretch;
      Page.FitCaption(box);
    } else if (box.tagName === 'LABEL') {
      var caption = box.lastChild;
      caption.style.display = 'inline-block';
      caption.style.transform = stretch === 100 ? '' : 'scaleX(' + stretch / 100 + ')';
      caption.style.transformOrigin = 'left';
    }
  },

  page_set_color__deps: ['$Page'],
  page_set_color: function(id, rgb) { Page.elements[id].style.backgroundColor = Page.Css(rgb); },

  page_set_button_face__deps: ['$Page'],
  page_set_button_face: function(id, face, disabledText) {
    var s = Page.elements[id].style;
    s.backgroundColor = Page.Css(face);
    s.border = '2px outset ' + Page.Css(face);
    s.padding = '0 2px';
    s.whiteSpace = 'pre-wrap';
    s.lineHeight = '1.15';
    s.setProperty('--disabled-text', Page.Css(disabledText));
    if (!Page.styled) {
      Page.styled = true;
      var style = document.createElement('style');
      style.textContent = 'button:disabled{color:var(--disabled-text)!important}';
      document.head.appendChild(style);
    }
  },

  page_set_page_background__deps: ['$Page'],
  page_set_page_background: function(rgb) { document.body.style.backgroundColor = Page.Css(rgb); },

  page_set_text__deps: ['$Page'],
  page_set_text: function(id, text) {
    var box = Page.elements[id], value = UTF8ToString(text);
    if (box.value !== value) box.value = value;
  },

  page_text__deps: ['$Page'],
  // The text of an edit box or date picker, as a string the caller frees.
  page_text: function(id) {
    return Page.Copy(Page.elements[id].value);
  },

  page_set_edit_border__deps: ['$Page'],
  // Border 0 normal (sunken, two pixels), 1 flat (one black pixel), 2 none.
  page_set_edit_border: function(id, border) {
    var s = Page.elements[id].style;
    s.border = border === 0 ? '2px inset #a0a0a0' : border === 1 ? '1px solid black' : 'none';
    s.padding = '0 2px';
  },

  page_set_read_only__deps: ['$Page'],
  page_set_read_only: function(id, readOnly) {
    Page.elements[id].readOnly = !!readOnly;
    Page.Reach(Page.elements[id]);
  },

  page_set_numeric__deps: ['$Page'],
  // A box for numbers, signed ones too: the keyboard of digits, a decimal
  // separator and (on tablets and most phones) a minus sign.
  page_set_numeric: function(id) { Page.elements[id].inputMode = 'decimal'; },

  page_set_align_right__deps: ['$Page'],
  page_set_align_right: function(id, right) {
    Page.elements[id].style.textAlign = right ? 'right' : 'left';
  },

  page_set_checked__deps: ['$PageInput'],
  page_set_checked: function(id, checked) { PageInput(id).checked = !!checked; },

  page_checked__deps: ['$PageInput'],
  page_checked: function(id) { return PageInput(id).checked ? 1 : 0; },

  page_set_range__deps: ['$Page'],
  page_set_range: function(id, minimum, maximum) {
    var box = Page.elements[id];
    box.min = minimum;
    box.max = maximum;
  },

  page_set_steps__deps: ['$Page'],
  page_set_steps: function(id, small, large) {
    Page.elements[id].step = small;
    Page.elements[id].dataset.large = large;
  },

  page_set_value__deps: ['$Page'],
  page_set_value: function(id, value) { Page.elements[id].value = value; },

  page_value__deps: ['$Page'],
  page_value: function(id) { return +Page.elements[id].value; },

  page_set_spin_value__deps: ['$Page'],
  page_set_spin_value: function(id, value, minimum, maximum) {
    var box = Page.elements[id];
    box.setAttribute('aria-valuenow', value);
    box.setAttribute('aria-valuemin', minimum);
    box.setAttribute('aria-valuemax', maximum);
    box.setAttribute('aria-valuetext', String(value));
  },

  page_take_keys__deps: ['$Page'],
  // A container that Tab stops on and whose arrow keys and Return (codes 0
  // Left, 1 Right, 2 Up, 3 Down, 4 Return) go to the program.
  page_take_keys: function(id) {
    var box = Page.elements[id];
    var codes = {ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, Enter: 4};
    box.tabIndex = 0;
    if (!box.getAttribute('role')) box.setAttribute('role', 'application');
    box.addEventListener('keydown', function(e) {
      if (e.target !== box || !(e.key in codes)) return;
      e.preventDefault();
      Page.Post(11, id, codes[e.key]);
    });
  },

  // Dates of the date pickers: {y, m, d}, shown DD.MM.YYYY.
  $PageDate: {
    Parse: function(text) {
      var f = /^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})\s*$/.exec(text || '');
      return f ? {d: +f[1], m: +f[2], y: +f[3]} : null;
    },
    Valid: function(t) {
      var date = new Date(0);
      date.setUTCFullYear(t.y, t.m - 1, t.d);
      return date.getUTCFullYear() === t.y && date.getUTCMonth() === t.m - 1 && date.getUTCDate() === t.d;
    },
    Key: function(t) { return t.y * 10000 + t.m * 100 + t.d; },
    InRange: function(box, t) {
      var k = PageDate.Key(t);
      return k >= +box.dataset.first && k <= +box.dataset.last;
    },
    // Steps the day, month or year at the caret by one, within the range:
    // a day steps into the next month or year (31.12. to 01.01.); a month
    // or a year keeps the day where the new month has it, else takes the
    // month's last (31.01. to 28.02.); a month stays within its year.
    Step: function(box, step) {
      var d = PageDate.Parse(box.dataset.valid), at = box.selectionStart || 0;
      var section = at <= 2 ? 0 : at <= 5 ? 1 : 2;
      var date = new Date(0);
      if (section === 0) {
        date.setUTCFullYear(d.y, d.m - 1, d.d + step);
      } else {
        var y = d.y + (section === 2 ? step : 0), m = d.m + (section === 1 ? step : 0);
        date.setUTCFullYear(y, m, 0);  // the last day of month m
        date.setUTCFullYear(y, m - 1, Math.min(d.d, date.getUTCDate()));
        if (m < 1 || m > 12) date.setUTCFullYear(d.y, d.m - 1, d.d);
      }
      var next = {y: date.getUTCFullYear(), m: date.getUTCMonth() + 1, d: date.getUTCDate()};
      if (PageDate.InRange(box, next)) PageDate.Show(box, next);
      box.setSelectionRange([0, 3, 6][section], [2, 5, 10][section]);
    },
    Show: function(box, t) {
      var pad = function(n, w) { return String(n).padStart(w, '0'); };
      box.value = box.dataset.valid = pad(t.d, 2) + '.' + pad(t.m, 2) + '.' + pad(t.y, 4);
      box.setAttribute('aria-valuetext', box.value);
    },
  },

  page_set_date_range__deps: ['$Page'],
  page_set_date_range: function(id, first, last) {
    Page.elements[id].dataset.first = first;
    Page.elements[id].dataset.last = last;
  },

  page_set_date__deps: ['$Page', '$PageDate'],
  // A date out of the range goes to its nearer end; an impossible one
  // (31.02.) changes nothing.
  page_set_date: function(id, year, month, day) {
    var box = Page.elements[id], t = {y: year, m: month, d: day};
    if (!PageDate.Valid(t)) return;
    var k = PageDate.Key(t);
    if (k < +box.dataset.first) k = +box.dataset.first;
    if (k > +box.dataset.last) k = +box.dataset.last;
    PageDate.Show(box, {y: Math.floor(k / 10000), m: Math.floor(k / 100) % 100, d: k % 100});
  },

  page_date__deps: ['$Page', '$PageDate'],
  page_date: function(id, out) {
    var t = PageDate.Parse(Page.elements[id].dataset.valid);
    HEAP32[out >> 2] = t.y;
    HEAP32[(out >> 2) + 1] = t.m;
    HEAP32[(out >> 2) + 2] = t.d;
  },

  page_cover__deps: ['$Page'],
  // A page (a control covering the window) shown on the form, or none (0):
  // the form's other controls are out of the keyboard's and the mouse's
  // reach while it is shown, it takes the focus, and the window is shown
  // from its top-left corner.
  page_cover: function(form, page) {
    var cover = page ? Page.elements[page] : null;
    Array.prototype.forEach.call(Page.elements[form].children, function(child) {
      if (child.tagName === 'CANVAS' || child.tagName === 'SPAN') return;
      child._underPage = !!cover && child !== cover;
      child.inert = !!(child._underPage || child._outOfSight);
    });
    PageStepper.Update();
    window.scrollTo(0, 0);
    if (!cover) {
      // A closed page gives the focus back to the control that had it before.
      var focus = document.activeElement;
      if (!focus || focus === document.body || focus.closest('[inert]') || !focus.offsetParent)
        Page.FocusEarlier(null);
      return;
    }
    if (cover.contains(document.activeElement)) return;
    var first = null;
    cover.querySelectorAll('[tabindex]').forEach(function(e) {
      if (e.tabIndex > 0 && !e.disabled && e.offsetParent && (!first || e.tabIndex < first.tabIndex))
        first = e;
    });
    if (first) first.focus();
    else if (document.activeElement) document.activeElement.blur();
  },

  page_show_surface__deps: ['$Page'],
  // Copies the rectangle (left, top, right, bottom) of a surface of 32-bit
  // pixels 0xFFRRGGBB onto its container's canvas, enlarged to the screen's
  // resolution where the device pixel ratio is above 1; a canvas of another
  // size takes the new size and the whole surface.
  page_show_surface: function(id, pixels, width, height, left, top, right, bottom) {
    var canvas = Page.canvases[id];
    if (!canvas || width <= 0 || height <= 0) return;
    var d = Page.Device(id, width, height);
    if (d) {
      if (d.fresh) {
        d.fresh = false;
        left = 0; top = 0; right = width; bottom = height;
      }
      Page.Enlarge(d, pixels, left, top, right, bottom);
      var r = Page.DeviceRect(d, left, top, right, bottom);
      if (r[2] > 0 && r[3] > 0) canvas.getContext('2d').putImageData(d.image, 0, 0, r[0], r[1], r[2], r[3]);
      return;
    }
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      left = 0; top = 0; right = width; bottom = height;
    }
    var w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;
    var image = new ImageData(w, h);
    var out = new Uint32Array(image.data.buffer);
    var from = HEAPU32, base = pixels >> 2;
    for (var y = 0; y < h; y++) {
      var row = base + (top + y) * width + left, o = y * w;
      for (var x = 0; x < w; x++) out[o + x] = Page.Rgba(from[row + x]);
    }
    canvas.getContext('2d').putImageData(image, left, top);
  },

  page_device_ratio__deps: ['$PageFit'],
  // Device pixels to the design pixel: the screen's ratio times the
  // window's scale.
  page_device_ratio: function() { return PageFit.Ratio(); },

  page_forget_device__deps: ['$Page'],
  // A container repaints a rectangle of its surface itself: the copy at the
  // screen's resolution takes all of it again.
  page_forget_device: function(id, left, top, right, bottom) {
    var d = Page.devices[id];
    if (!d) return;
    for (var y = top; y < bottom; y++) d.taken.fill(0, y * d.width + left, y * d.width + right);
  },

  page_measure_text__deps: ['$Page'],
  // Width and height of a text (out[0], out[1]) in a CSS font at a stretch.
  page_measure_text: function(css, stretch, text, wrap, out) {
    var ctx = Page.Context();
    ctx.font = UTF8ToString(css);
    var lines = Page.Lines(ctx, UTF8ToString(text), wrap, stretch / 100);
    var width = 0;
    lines.forEach(function(line) {
      width = Math.max(width, Math.round(ctx.measureText(line).width * stretch / 100));
    });
    HEAP32[out >> 2] = wrap > 0 ? wrap : width;
    HEAP32[(out >> 2) + 1] = Page.Metrics(ctx).height * lines.length;
  },

  page_draw_text__deps: ['$Page'],
  // Draws a text onto a surface of width × height pixels: at the top left
  // of the box (boxLeft, boxTop, wrap width), clipped to (left, top, right,
  // bottom), in the colour `rgb`. Where the surface is a container's (id)
  // shown at a device pixel ratio above 1, the text is drawn again at the
  // screen's resolution over the enlarged pixels under it.
  page_draw_text: function(id, pixels, width, height, css, stretch, text, wrap, crisp, rgb,
                           boxLeft, boxTop, left, top, right, bottom) {
    var w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;
    var font = UTF8ToString(css), words = UTF8ToString(text);
    var d = id ? Page.Device(id, width, height) : null;
    if (d) Page.Enlarge(d, pixels, left, top, right, bottom);
    var cover = Page.TextCover(font, stretch, words, wrap, boxLeft - left, boxTop - top, w, h, 1);
    Page.Blend(HEAPU32, pixels >> 2, width, left, top, w, h, cover, rgb, crisp, false);
    if (!d) return;
    var r = Page.DeviceRect(d, left, top, right, bottom);
    if (r[2] <= 0 || r[3] <= 0) return;
    cover = Page.TextCover(font, stretch, words, wrap, boxLeft * d.ratio - r[0],
                           boxTop * d.ratio - r[1], r[2], r[3], d.ratio);
    Page.Blend(d.px, 0, d.cols[d.width], r[0], r[1], r[2], r[3], cover, rgb, crisp, true);
    Page.Take(d, pixels, left, top, right, bottom);
  },

  page_draw_sharp_picture__deps: ['$Page'],
  // Where a container's surface is shown at a device pixel ratio above 1:
  // a picture's version at twice the resolution (twice: tw × th surface
  // pixels), scaled to the box (boxLeft, boxTop, boxWidth, boxHeight) at
  // the screen's resolution, over the part (left, top, right, bottom).
  page_draw_sharp_picture: function(id, pixels, width, height, left, top, right, bottom,
                                    boxLeft, boxTop, boxWidth, boxHeight, twice, tw, th) {
    var d = Page.Device(id, width, height);
    if (!d) return;
    Page.Enlarge(d, pixels, left, top, right, bottom);
    var r = Page.DeviceRect(d, left, top, right, bottom);
    if (r[2] <= 0 || r[3] <= 0 || tw <= 0 || th <= 0) return;
    var from = Page.PictureCanvas(twice, tw, th), to = document.createElement('canvas');
    to.width = r[2];
    to.height = r[3];
    var ctx = to.getContext('2d');
    ctx.putImageData(d.image, -r[0], -r[1], r[0], r[1], r[2], r[3]);
    ctx.imageSmoothingQuality = 'high';
    ctx.drawImage(from, boxLeft * d.ratio - r[0], boxTop * d.ratio - r[1], boxWidth * d.ratio,
                  boxHeight * d.ratio);
    var part = new Uint32Array(ctx.getImageData(0, 0, r[2], r[3]).data.buffer);
    var stride = d.cols[d.width];
    for (var y = 0; y < r[3]; y++)
      d.px.set(part.subarray(y * r[2], (y + 1) * r[2]), (r[1] + y) * stride + r[0]);
    Page.Take(d, pixels, left, top, right, bottom);
  },

  page_show_label__deps: ['$Page'],
  // The text a screen reader finds for a label painted on a container's
  // canvas: a transparent span over the label's place.
  page_show_label: function(key, container, text, visible, left, top, width, height) {
    var span = Page.labels[key];
    if (!span) {
      span = document.createElement('span');
      span.style.cssText = 'position:absolute;color:transparent;white-space:pre;overflow:hidden;' +
                           'pointer-events:none;font-size:1px';
      Page.labels[key] = span;
    }
    var host = Page.elements[container];
    if (span.parentNode !== host) host.appendChild(span);
    span.textContent = UTF8ToString(text);
    span.style.display = visible ? '' : 'none';
    span.style.left = left + 'px';
    span.style.top = top + 'px';
    span.style.width = width + 'px';
    span.style.height = height + 'px';
  },

  page_show_picture__deps: ['$Page'],
  // A picture drawn on a container's canvas, named for a screen reader over
  // its place (kept with the labels, forgotten as they are).
  page_show_picture: function(key, container, name, left, top, width, height) {
    var box = Page.labels[key];
    if (!box) {
      box = document.createElement('div');
      box.setAttribute('role', 'img');
      box.style.cssText = 'position:absolute;pointer-events:none';
      Page.labels[key] = box;
    }
    var host = Page.elements[container];
    if (box.parentNode !== host) host.appendChild(box);
    box.setAttribute('aria-label', UTF8ToString(name));
    box.style.left = left + 'px';
    box.style.top = top + 'px';
    box.style.width = width + 'px';
    box.style.height = height + 'px';
  },

  page_show_text__deps: ['$Page'],
  // The text a picture shows, as HTML (headings, paragraphs) over the
  // picture: a screen reader reads it, the eye sees the picture through it,
  // and touches and clicks pass to what lies below.
  page_show_text: function(key, container, html, left, top, width, height) {
    var box = Page.labels[key];
    if (!box) {
      box = document.createElement('div');
      box.style.cssText = 'position:absolute;overflow:hidden;opacity:0;pointer-events:none;' +
                          'font:13px "Liberation Serif"';
      Page.labels[key] = box;
    }
    var host = Page.elements[container];
    if (box.parentNode !== host) host.appendChild(box);
    box.innerHTML = UTF8ToString(html);
    box.style.left = left + 'px';
    box.style.top = top + 'px';
    box.style.width = width + 'px';
    box.style.height = height + 'px';
  },

  page_forget_label__deps: ['$Page'],
  page_forget_label: function(key) {
    var span = Page.labels[key];
    if (span && span.parentNode) span.parentNode.removeChild(span);
    delete Page.labels[key];
  },

  page_next_event__deps: ['$Page'],
  // Takes the oldest event into out[0..4]; 0 when there is none.
  page_next_event: function(out) {
    var e = Page.queue.shift();
    if (!e) return 0;
    for (var i = 0; i < 5; i++) HEAP32[(out >> 2) + i] = e[i];
    return 1;
  },

  page_wait_event__deps: ['$Page'],
  // Async: returns once an event is queued (at once when one is).
  page_wait_event: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      if (Page.queue.length) { setTimeout(wakeUp, 0); return; }
      Page.wake = function() { wakeUp(); };
    });
  },

  // Async: returns once the page has had its turn (painting, input). By a
  // message to itself: a timer set from a timer, as each of these would be,
  // the browser holds back to 4 ms. A hidden page (another tab in front,
  // the window minimised) shows nothing: it goes on at a hidden tab's slow
  // pace, one turn a second, and at once at its own when shown again.
  page_yield: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      if (document.hidden) {
        var shown = function() {
          clearTimeout(timer);
          document.removeEventListener('visibilitychange', shown);
          wakeUp();
        };
        var timer = setTimeout(shown, 1000);
        document.addEventListener('visibilitychange', shown);
        return;
      }
      var channel = new MessageChannel();
      channel.port1.onmessage = function() { wakeUp(); };
      channel.port2.postMessage(0);
    });
  },

  page_post__deps: ['$Page'],
  page_post: function(kind, id) { Page.Post(kind, id); },

  page_set_title: function(text) { document.title = UTF8ToString(text); },

  page_message_box__deps: ['$Page'],
  // Async: shows a modal box with the text and an OK button; returns when
  // it is closed (OK, Enter, Escape).
  page_message_box: function(title, text) {
    var t = UTF8ToString(title) || document.title, m = UTF8ToString(text);
    return Asyncify.handleSleep(function(wakeUp) {
      var dialog = document.createElement('dialog');
      dialog.setAttribute('aria-label', t);
      dialog.style.cssText = 'font:13px "Liberation Sans";min-width:260px;max-width:80vw;' +
                             'padding:12px;' +
                             'background:rgb(212,208,200);border:2px outset rgb(212,208,200)';
      var heading = document.createElement('div');
      heading.textContent = t;
      heading.style.cssText = 'font-weight:bold;margin-bottom:10px';
      var body = document.createElement('p');
      body.textContent = m;
      body.style.cssText = 'margin:0 0 12px 0;white-space:pre-wrap;overflow-wrap:anywhere';
      var ok = document.createElement('button');
      ok.type = 'button';
      ok.textContent = 'OK';
      ok.style.cssText = 'display:block;margin:0 auto;min-width:75px;font:inherit';
      ok.addEventListener('click', function() { dialog.close(); });
      dialog.append(heading, body, ok);
      dialog.addEventListener('close', function() {
        dialog.remove();
        setTimeout(wakeUp, 0);
      });
      document.body.appendChild(dialog);
      dialog.showModal();
      ok.focus();
    });
  },

  page_load_font: function(family, bold, bytes, length) {
    var name = UTF8ToString(family);
    var data = HEAPU8.slice(bytes, bytes + length);
    return Asyncify.handleSleep(function(wakeUp) {
      var face = new FontFace(name, data.buffer, {weight: bold ? 'bold' : 'normal'});
      face.load().then(function(loaded) {
        document.fonts.add(loaded);
        wakeUp(1);
      }, function() { wakeUp(0); });
    });
  },

  page_decode_picture: function(bytes, length, out) {
    var data = HEAPU8.slice(bytes, bytes + length);
    return Asyncify.handleSleep(function(wakeUp) {
      createImageBitmap(new Blob([data])).then(function(picture) {
        var canvas = document.createElement('canvas');
        canvas.width = picture.width;
        canvas.height = picture.height;
        var ctx = canvas.getContext('2d');
        ctx.drawImage(picture, 0, 0);
        var rgba = ctx.getImageData(0, 0, picture.width, picture.height).data;
        var n = picture.width * picture.height, pixels = _malloc(n * 4), heap = HEAPU32;
        for (var i = 0; i < n; i++) {
          heap[(pixels >> 2) + i] = 0xFF000000 | (rgba[i * 4] << 16) | (rgba[i * 4 + 1] << 8) |
                                    rgba[i * 4 + 2];
        }
        HEAP32[out >> 2] = picture.width;
        HEAP32[(out >> 2) + 1] = picture.height;
        wakeUp(pixels);
      }, function() { wakeUp(0); });
    });
  },

  page_scale_picture__deps: ['$Page'],
  page_scale_picture: function(pixels, width, height, toWidth, toHeight, out) {
    // A picture scaled smoothly to another size by the browser's canvas.
    var from = Page.PictureCanvas(pixels, width, height);
    var to = document.createElement('canvas');
    to.width = toWidth;
    to.height = toHeight;
    var ctx = to.getContext('2d');
    ctx.imageSmoothingQuality = 'high';
    ctx.drawImage(from, 0, 0, toWidth, toHeight);
    var data = ctx.getImageData(0, 0, toWidth, toHeight).data;
    for (var j = 0; j < toWidth * toHeight; j++) {
      HEAPU32[(out >> 2) + j] = 0xFF000000 | (data[j * 4] << 16) | (data[j * 4 + 1] << 8) |
                                data[j * 4 + 2];
    }
  },

  page_pick_file__deps: ['$Page'],
  // Async: opens the browser's file picker; 1 once a file is picked and the
  // first maxBytes of it read (page_picked_name and page_picked_bytes give
  // them), 0 when the picker is cancelled. Where a browser tells no cancel,
  // the window's focus coming back without a file counts as one.
  page_pick_file: function(maxBytes) {
    return Asyncify.handleSleep(function(wakeUp) {
      var input = document.createElement('input'), settled = false;
      input.type = 'file';
      input.style.display = 'none';
      var settle = function(picked) {
        if (settled) return;
        settled = true;
        window.removeEventListener('focus', onFocus);
        input.remove();
        setTimeout(function() { wakeUp(picked); }, 0);
      };
      var onFocus = function() {
        setTimeout(function() { if (!input.files.length) settle(0); }, 1500);
      };
      input.addEventListener('cancel', function() { settle(0); });
      input.addEventListener('change', function() {
        var file = input.files[0];
        if (!file) { settle(0); return; }
        Page.picked = {name: file.name, bytes: null};
        file.slice(0, maxBytes).arrayBuffer().then(function(data) {
          Page.picked.bytes = new Uint8Array(data);
          settle(1);
        }, function() { settle(1); });
      });
      // A browser opens its picker only right after the user's click; where
      // that is past, nothing would ever answer.
      if (navigator.userActivation && !navigator.userActivation.isActive) {
        settle(0);
        return;
      }
      document.body.appendChild(input);
      window.addEventListener('focus', onFocus);
      input.click();
    });
  },

  page_picked_name__deps: ['$Page'],
  page_picked_name: function() {
    return Page.Copy(Page.picked.name);
  },

  // The text after the address's '#', or else after its '?'; empty if none.
  page_linked_text__deps: ['$Page'],
  page_linked_text: function() {
    return Page.Copy(location.hash.slice(1) || location.search.slice(1));
  },

  // The address offered for the text.
  page_link_address__deps: ['$Page'],
  page_link_address: function(text) {
    return Page.Copy(Page.LinkAddress(UTF8ToString(text)));
  },

  page_copy_link__deps: ['$Page'],
  // Async: copies the address carrying the text to the clipboard; 1 once
  // copied, 0 where the browser refuses or does not answer within a second.
  page_copy_link: function(text) {
    var address = Page.LinkAddress(UTF8ToString(text));
    return Asyncify.handleSleep(function(wakeUp) {
      var done = false, settle = function(copied) {
        if (!done) setTimeout(wakeUp, 0, copied);
        done = true;
      };
      if (!navigator.clipboard || !window.isSecureContext) return settle(0);
      navigator.clipboard.writeText(address).then(function() { settle(1); },
                                                   function() { settle(0); });
      setTimeout(settle, 1000, 0);
    });
  },

  page_picked_bytes__deps: ['$Page'],
  // The picked file's bytes in a buffer the program frees, and their number;
  // null when the browser could not read the file.
  page_picked_bytes: function(length) {
    var bytes = Page.picked.bytes;
    Page.picked = null;
    if (!bytes) return 0;
    var copy = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, copy);
    HEAP32[length >> 2] = bytes.length;
    return copy;
  },

  // Offers the bytes as a download under the name.
  page_download: function(name, bytes, length) {
    var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: 'text/plain'});
    var link = document.createElement('a'), url = URL.createObjectURL(blob);
    link.href = url;
    link.download = UTF8ToString(name);
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
  },

  page_beep: function() {
    // The default beep: a short tone, where the page may play sound.
    try {
      var audio = new AudioContext(), tone = audio.createOscillator();
      tone.frequency.value = 880;
      tone.connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.1);
      tone.onended = function() { audio.close(); };
    } catch (e) {}
  },

  page_closed__deps: ['$PageFit'],
  page_closed: function() {
    // The window is closed, which a browser's tab is not: the page says so
    // in place of the window and offers to start the program again.
    if (PageFit.sizer) PageFit.sizer.style.display = 'none';
    if (PageFit.fullScreen) PageFit.fullScreen.remove();
    var note = document.createElement('p');
    note.textContent = 'Das Programm ist beendet.';
    note.style.cssText = 'font:16px "Liberation Sans";color:white;margin:16px';
    var again = document.createElement('button');
    again.type = 'button';
    again.textContent = 'Neu starten';
    again.style.cssText = 'font:bold 16px "Liberation Sans";margin:0 16px;min-width:48px;' +
                          'min-height:48px;padding:0 16px';
    again.addEventListener('click', function() { location.reload(); });
    document.body.append(note, again);
    again.focus();
  },
});
