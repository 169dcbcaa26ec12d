// The window on screens of every size: the design area scaled as a whole to
// the browser's window (never rearranged), its canvases drawn at the
// resulting resolution, and the program told when that resolution changes
// (the window resized or turned, the browser zoomed, the page moved to
// another screen) so that it draws its text and pictures sharp again.
mergeInto(LibraryManager.library, {
  $PageFit: {
    MaxScale: 2,
    // Fitted to the height, a window below this scale is too small to read
    // and to touch: it takes the width and the page scrolls down.
    MinFit: 0.75,
    scale: 1,
    form: null,   // the form's element, scaled from its top left corner
    sizer: null,  // takes the scaled window's room in the page
    ratio: 0,     // the resolution the program last drew at
    onRatio: null,
    fullScreen: null,  // the button that asks for full screen

    // Device pixels to the design pixel.
    Ratio: function() { return (window.devicePixelRatio || 1) * PageFit.scale; },

    // The form's element goes into a box of the scaled window's size, in the
    // middle of the page's width.
    Attach: function(form, onRatio) {
      PageFit.form = form;
      PageFit.onRatio = onRatio;
      PageFit.ratio = PageFit.Ratio();
      PageFit.sizer = document.createElement('div');
      PageFit.sizer.style.cssText = 'position:relative;margin:0 auto;overflow:hidden';
      PageFit.sizer.appendChild(form);
      form.style.transformOrigin = '0 0';
      document.body.appendChild(PageFit.sizer);
      PageFit.AddFullScreen();
      window.addEventListener('resize', PageFit.Fit);
      PageFit.WatchDeviceRatio();
    },

    // A change of the device pixel ratio alone (a page dragged to another
    // screen) fires no resize everywhere: a media query for the present
    // ratio tells when it stops matching.
    WatchDeviceRatio: function() {
      if (!window.matchMedia) return;
      var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      query.addEventListener('change', function() {
        PageFit.Fit();
        PageFit.WatchDeviceRatio();
      }, {once: true});
    },

    // Full screen, where the browser allows it, from a button at the
    // screen's bottom right corner where that lies outside the window (Fit
    // shows it there only) and, wherever the window leaves it no room, from
    // Alt+Enter; the window fits the screen then, and Escape leaves it as
    // everywhere.
    AddFullScreen: function() {
      var root = document.documentElement;
      if (!document.fullscreenEnabled || !root.requestFullscreen) return;
      var toggle = function() {
        if (document.fullscreenElement) document.exitFullscreen();
        else root.requestFullscreen().catch(function() {});
      };
      // Before any control: Enter with Alt presses no button.
      window.addEventListener('keydown', function(e) {
        if (e.key !== 'Enter' || !e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
        e.preventDefault();
        e.stopPropagation();
        toggle();
      }, true);
      var button = document.createElement('button');
      button.type = 'button';
      button.title = 'Vollbild (Alt+Eingabe)';
      button.setAttribute('aria-keyshortcuts', 'Alt+Enter');
      button.style.cssText = 'position:fixed;right:8px;bottom:8px;min-width:48px;height:32px;' +
                             'font:bold 14px "Liberation Sans";padding:0 16px;display:none';
      button.textContent = 'Vollbild';
      var label = function() {
        button.setAttribute('aria-pressed', document.fullscreenElement ? 'true' : 'false');
      };
      label();
      button.addEventListener('click', toggle);
      document.addEventListener('fullscreenchange', label);
      document.body.appendChild(button);
      PageFit.fullScreen = button;
    },

    Fit: function() {
      var form = PageFit.form;
      if (!form) return;
      var w = parseFloat(form.style.width), h = parseFloat(form.style.height);
      if (!(w > 0 && h > 0)) return;
      var root = document.documentElement;
      var byWidth = root.clientWidth / w, byHeight = window.innerHeight / h;
      var scale = Math.min(PageFit.MaxScale, byWidth);
      if (byHeight < scale && byHeight >= PageFit.MinFit) scale = byHeight;
      PageFit.scale = scale;
      form.style.transform = scale === 1 ? '' : 'scale(' + scale + ')';
      PageFit.sizer.style.width = w * scale + 'px';
      PageFit.sizer.style.height = h * scale + 'px';
      PageFit.sizer.dataset.scale = scale;
      var button = PageFit.fullScreen;
      if (button) {
        var below = window.innerHeight - h * scale, right = (root.clientWidth - w * scale) / 2;
        button.style.display = below >= 48 || right >= 110 ? '' : 'none';
      }
      var ratio = PageFit.Ratio();
      if (ratio === PageFit.ratio) return;
      PageFit.ratio = ratio;
      PageFit.onRatio();
    },
  },
});
