// The page's side of the browser front end: canvas drawing, audio, the page's language and the
// record folder's persistent copy. The C++ side declares these in BrowserCalls.h.

var SorobanLibrary = {
  $SorobanPage: {
    canvas: null,
    context: null,
    images: [],
    texts: [],
    styles: {},
    audio: null,
    limiter: null,
    clips: [],
    plays: 0,
    // Sources still sounding, and per clip the last one started: when and through which gain.
    voices: 0,
    started: [],
    persisting: false,
    persistAgain: false,
    persisted: 0,
    // Frames drawn on the canvas, each begun by clearing it.
    draws: 0,
    // Fonts of the page's system, those with Japanese first, then whatever sans-serif it has.
    fontFamily: '"Hiragino Sans", "Hiragino Kaku Gothic ProN", "Yu Gothic", "Noto Sans CJK JP", ' +
                '"IPAexGothic", "IPAGothic", "Meiryo", sans-serif',

    // A fill style per colour, made once: the frame loop then builds no strings.
    style: function(r, g, b) {
      var key = (r << 16) | (g << 8) | b;
      var style = SorobanPage.styles[key];
      if (style === undefined) {
        style = 'rgb(' + r + ',' + g + ',' + b + ')';
        SorobanPage.styles[key] = style;
      }
      return style;
    },

    roundedRectPath: function(ctx, x, y, w, h, radius) {
      ctx.beginPath();
      ctx.moveTo(x + radius, y);
      ctx.arcTo(x + w, y, x + w, y + h, radius);
      ctx.arcTo(x + w, y + h, x, y + h, radius);
      ctx.arcTo(x, y + h, x, y, radius);
      ctx.arcTo(x, y, x + w, y, radius);
      ctx.closePath();
    },
  },

  soroban_canvas_begin__deps: ['$SorobanPage'],
  soroban_canvas_begin: function(width, height, r, g, b) {
    var page = SorobanPage;
    if (page.context === null) {
      page.canvas = document.getElementById('canvas');
      page.context = page.canvas.getContext('2d', {alpha: false});
    }
    if (page.canvas.width !== width || page.canvas.height !== height) {
      page.canvas.width = width;
      page.canvas.height = height;
    }
    if (++page.draws === 1 && Module['onFirstFrame']) Module['onFirstFrame']();
    var ctx = page.context;
    ctx.globalAlpha = 1;
    ctx.imageSmoothingEnabled = true;
    ctx.fillStyle = page.style(r, g, b);
    ctx.fillRect(0, 0, width, height);
  },

  soroban_canvas_fill_rect__deps: ['$SorobanPage'],
  soroban_canvas_fill_rect: function(x, y, w, h, r, g, b, alpha) {
    var ctx = SorobanPage.context;
    ctx.globalAlpha = alpha;
    ctx.fillStyle = SorobanPage.style(r, g, b);
    ctx.fillRect(x, y, w, h);
  },

  soroban_canvas_fill_rounded_rect__deps: ['$SorobanPage'],
  soroban_canvas_fill_rounded_rect: function(x, y, w, h, radius, clipX, clipY, clipW, clipH, r, g, b, alpha) {
    var ctx = SorobanPage.context;
    var clipped = clipX > x || clipY > y || clipX + clipW < x + w || clipY + clipH < y + h;
    if (clipped) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(clipX, clipY, clipW, clipH);
      ctx.clip();
    }
    ctx.globalAlpha = alpha;
    ctx.fillStyle = SorobanPage.style(r, g, b);
    SorobanPage.roundedRectPath(ctx, x, y, w, h, radius);
    ctx.fill();
    if (clipped) {
      ctx.restore();
    }
  },

  soroban_canvas_make_image__deps: ['$SorobanPage'],
  soroban_canvas_make_image: function(id, rgba, width, height) {
    var image = document.createElement('canvas');
    image.width = width;
    image.height = height;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    image.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
    SorobanPage.images[id] = image;
  },

  soroban_canvas_drop_image__deps: ['$SorobanPage'],
  soroban_canvas_drop_image: function(id) {
    SorobanPage.images[id] = null;
  },

  soroban_canvas_draw_image__deps: ['$SorobanPage'],
  soroban_canvas_draw_image: function(id, sx, sy, sw, sh, x, y, w, h, alpha) {
    var image = SorobanPage.images[id];
    if (!image || sw <= 0 || sh <= 0) return;
    var ctx = SorobanPage.context;
    ctx.globalAlpha = alpha;
    ctx.drawImage(image, sx, sy, sw, sh, x, y, w, h);
  },

  soroban_canvas_draw_image_radial__deps: ['$SorobanPage'],
  soroban_canvas_draw_image_radial: function(id, x, y, w, h, alpha, amount) {
    var image = SorobanPage.images[id];
    if (!image || amount <= 0) return;
    var ctx = SorobanPage.context;
    ctx.globalAlpha = alpha;
    if (amount >= 1) {
      ctx.drawImage(image, x, y, w, h);
      return;
    }
    // A sector wide enough to cover the rectangle's corners, clockwise from the top.
    var cx = x + w / 2;
    var cy = y + h / 2;
    var start = -Math.PI / 2;
    ctx.save();
    ctx.beginPath();
    ctx.moveTo(cx, cy);
    ctx.arc(cx, cy, Math.hypot(w, h), start, start + amount * 2 * Math.PI, false);
    ctx.closePath();
    ctx.clip();
    ctx.drawImage(image, x, y, w, h);
    ctx.restore();
  },

  soroban_canvas_make_text__deps: ['$SorobanPage'],
  soroban_canvas_make_text: function(id, text, length, pixelSize, r, g, b, size) {
    var line = UTF8ToString(text, length);
    var image = document.createElement('canvas');
    var ctx = image.getContext('2d');
    var font = pixelSize + 'px ' + SorobanPage.fontFamily;
    ctx.font = font;
    var metrics = ctx.measureText(line);
    var ascent = metrics.fontBoundingBoxAscent || pixelSize * 0.88;
    var descent = metrics.fontBoundingBoxDescent || pixelSize * 0.24;
    var width = Math.max(1, Math.ceil(metrics.width));
    var height = Math.max(1, Math.ceil(ascent + descent));
    image.width = width;
    image.height = height;
    // Sizing the canvas reset its state.
    ctx.font = font;
    ctx.textBaseline = 'alphabetic';
    ctx.fillStyle = SorobanPage.style(r, g, b);
    ctx.fillText(line, 0, ascent);
    SorobanPage.texts[id] = image;
    HEAP32[size >> 2] = width;
    HEAP32[(size >> 2) + 1] = height;
  },

  soroban_canvas_drop_text__deps: ['$SorobanPage'],
  soroban_canvas_drop_text: function(id) {
    SorobanPage.texts[id] = null;
  },

  soroban_canvas_draw_text__deps: ['$SorobanPage'],
  soroban_canvas_draw_text: function(id, x, y, alpha) {
    var image = SorobanPage.texts[id];
    if (!image) return;
    var ctx = SorobanPage.context;
    ctx.globalAlpha = alpha;
    ctx.drawImage(image, x, y);
  },

  soroban_audio_unlock__deps: ['$SorobanPage'],
  soroban_audio_unlock: function() {
    var page = SorobanPage;
    try {
      if (page.audio === null) {
        var AudioContext = window.AudioContext || window.webkitAudioContext;
        if (!AudioContext) return 0;
        page.audio = new AudioContext();
        // A fast, hard-kneed compressor as a limiter: a pile of clips is turned down, not clipped.
        page.limiter = page.audio.createDynamicsCompressor();
        page.limiter.threshold.value = -6;
        page.limiter.knee.value = 6;
        page.limiter.ratio.value = 20;
        page.limiter.attack.value = 0.002;
        page.limiter.release.value = 0.08;
        page.limiter.connect(page.audio.destination);
      }
      if (page.audio.state === 'suspended') {
        page.audio.resume().catch(function() {});
      }
      return page.audio.sampleRate | 0;
    } catch (e) {
      return 0;
    }
  },

  soroban_audio_store_clip__deps: ['$SorobanPage'],
  soroban_audio_store_clip: function(id, samples, count, sampleRate) {
    var page = SorobanPage;
    if (page.audio === null || count <= 0) return;
    var buffer = page.audio.createBuffer(1, count, sampleRate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    page.clips[id] = buffer;
  },

  soroban_audio_play__deps: ['$SorobanPage'],
  soroban_audio_play: function(id, gain) {
    var page = SorobanPage;
    var clip = page.clips[id];
    if (page.audio === null || page.audio.state !== 'running' || !clip) return;
    // As the desktop's mixer: a voice plays at `gain`, and at most 16 sound at once.
    var MAX_VOICES = 16, MAX_GROUP_GAIN = 2.5;
    var now = page.audio.currentTime;
    var last = page.started[id];
    if (last && last.at === now) {
      // Identical clips started together add in phase: the one already started grows louder, as
      // a group of separate knocks would, instead of taking another source.
      ++last.count;
      last.gain.gain.value = gain * Math.min(MAX_GROUP_GAIN, Math.sqrt(last.count));
      ++page.plays;
      return;
    }
    if (page.voices >= MAX_VOICES) return;
    var voice = page.audio.createGain();
    voice.gain.value = gain;
    voice.connect(page.limiter);
    var source = page.audio.createBufferSource();
    source.buffer = clip;
    source.connect(voice);
    source.onended = function() {
      --page.voices;
      voice.disconnect();
    };
    source.start();
    ++page.voices;
    page.started[id] = {at: now, count: 1, gain: voice};
    ++page.plays;
  },

  soroban_page_show_language: function(isJapanese) {
    if (Module['onLanguage']) Module['onLanguage'](isJapanese !== 0);
  },

  soroban_page_first_result: function() {
    if (Module['onFirstResult']) Module['onFirstResult']();
  },

  soroban_page_language: function(buffer, size) {
    var language = (typeof navigator !== 'undefined' && navigator.language) || '';
    stringToUTF8(language, buffer, size);
  },

  // The browser's own download of a file made here; the page hears of it for its tests.
  soroban_page_download: function(name, data, length) {
    var bytes = HEAPU8.slice(data, data + length);
    var fileName = UTF8ToString(name);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'text/csv;charset=utf-8'}));
    link.download = fileName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 0);
    if (Module['onDownload']) Module['onDownload'](fileName, bytes);
  },

  // One copy at a time: a save during a copy asks for one more after it, which takes every change.
  soroban_persist_records__deps: ['$SorobanPage', '$FS'],
  soroban_persist_records: function() {
    var page = SorobanPage;
    if (page.persisting) {
      page.persistAgain = true;
      return;
    }
    page.persisting = true;
    FS.syncfs(false, function(error) {
      page.persisting = false;
      if (error) {
        err('records: cannot copy them to the browser\'s storage (' + error + ')');
      } else {
        ++page.persisted;
      }
      if (page.persistAgain) {
        page.persistAgain = false;
        _soroban_persist_records();
      }
    });
  },
};

mergeInto(LibraryManager.library, SorobanLibrary);
