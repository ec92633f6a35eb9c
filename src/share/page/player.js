// The players' page: shows the picture the game master shares, fitted to the
// screen, and follows every new picture pushed over the live connection.
// Wheel, pinch and drag zoom and pan; a double click or tap fits it again.
(function () {
  'use strict';

  var token = new URLSearchParams(location.search).get('t') || '';
  var map = document.getElementById('map');
  var picture = document.getElementById('picture');
  var statusBox = document.getElementById('status');

  var natural = { w: 0, h: 0 };  // the picture's own size
  var view = { scale: 1, x: 0, y: 0, fitted: true };
  var MinZoom = 0.25, MaxZoom = 12;

  function setStatus(text) { statusBox.textContent = text; }

  function fitScale() {
    if (!natural.w || !natural.h) return 1;
    return Math.min(map.clientWidth / natural.w, map.clientHeight / natural.h);
  }

  function fit() {
    var s = fitScale();
    view.scale = s;
    view.x = (map.clientWidth - natural.w * s) / 2;
    view.y = (map.clientHeight - natural.h * s) / 2;
    view.fitted = true;
    layout();
  }

  function layout() {
    var svg = picture.firstElementChild;
    if (!svg) return;
    // Sizing the SVG itself, not scaling a bitmap of it, keeps every zoom sharp.
    svg.setAttribute('width', natural.w * view.scale);
    svg.setAttribute('height', natural.h * view.scale);
    picture.style.left = view.x + 'px';
    picture.style.top = view.y + 'px';
  }

  function show(text) {
    var parsed = new DOMParser().parseFromString(text, 'image/svg+xml');
    var svg = parsed.documentElement;
    if (!svg || svg.localName !== 'svg') return;
    var w = parseFloat(svg.getAttribute('width')), h = parseFloat(svg.getAttribute('height'));
    if (!(w > 0 && h > 0)) return;
    if (!svg.getAttribute('viewBox')) svg.setAttribute('viewBox', '0 0 ' + w + ' ' + h);
    svg.setAttribute('preserveAspectRatio', 'xMidYMid meet');
    // A title would follow the finger as a tooltip.
    svg.querySelectorAll('title, desc').forEach(function (e) { e.remove(); });
    var wasFitted = view.fitted;
    natural.w = w;
    natural.h = h;
    picture.replaceChildren(document.importNode(svg, true));
    if (wasFitted) fit(); else layout();
  }

  function zoomAt(px, py, factor) {
    var fitS = fitScale();
    var s = Math.min(Math.max(view.scale * factor, fitS * MinZoom), fitS * MaxZoom);
    factor = s / view.scale;
    view.x = px - (px - view.x) * factor;
    view.y = py - (py - view.y) * factor;
    view.scale = s;
    view.fitted = false;
    layout();
  }

  map.addEventListener('wheel', function (e) {
    e.preventDefault();
    zoomAt(e.clientX, e.clientY, Math.exp(-e.deltaY * (e.deltaMode === 1 ? 0.05 : 0.002)));
  }, { passive: false });

  var pointers = new Map();
  var gesture = null;

  function gestureState() {
    var points = Array.from(pointers.values());
    if (points.length === 1) return { x: points[0].x, y: points[0].y, d: 0 };
    var a = points[0], b = points[1];
    return { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2, d: Math.hypot(a.x - b.x, a.y - b.y) };
  }

  map.addEventListener('pointerdown', function (e) {
    map.setPointerCapture(e.pointerId);
    pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
    gesture = gestureState();
    map.classList.add('dragging');
  });
  map.addEventListener('pointermove', function (e) {
    if (!pointers.has(e.pointerId)) return;
    pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
    var now = gestureState();
    if (gesture.d > 0 && now.d > 0) zoomAt(now.x, now.y, now.d / gesture.d);
    view.x += now.x - gesture.x;
    view.y += now.y - gesture.y;
    view.fitted = false;
    layout();
    gesture = now;
  });
  function release(e) {
    pointers.delete(e.pointerId);
    gesture = pointers.size ? gestureState() : null;
    if (!pointers.size) map.classList.remove('dragging');
  }
  map.addEventListener('pointerup', release);
  map.addEventListener('pointercancel', release);
  map.addEventListener('dblclick', fit);
  window.addEventListener('resize', function () { if (view.fitted) fit(); else layout(); });

  // The live connection. When the network drops it, it comes back by itself
  // after a pause that grows from about a second to half a minute, and the
  // picture it brings first is the current one. It stops for good when the
  // game master stops sharing (the server says so with SharingStopped) or
  // started anew, which refuses this page's token.
  var SharingStopped = 4000;
  var FirstPause = 1000, LongestPause = 30000;
  var pause = FirstPause;
  var waiting = null;  // the timer of the next attempt

  function addressGone() {
    picture.replaceChildren();
    setStatus(statusBox.dataset.gone);
  }

  function connect() {
    waiting = null;
    var scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
    var socket = new WebSocket(scheme + location.host + '/live?t=' + encodeURIComponent(token));
    socket.onopen = function () { pause = FirstPause; setStatus(''); };
    socket.onmessage = function (e) { if (typeof e.data === 'string') show(e.data); };
    socket.onclose = function (e) {
      if (e.code === SharingStopped) {
        addressGone();
        return;
      }
      setStatus(statusBox.dataset.reconnecting);
      // A browser does not tell why a connection was refused: ask whether the
      // address still holds, as it does not once sharing was started anew.
      fetch('picture.svg?t=' + encodeURIComponent(token), { cache: 'no-store' })
        .then(function (r) { return r.status; }, function () { return 0; })
        .then(function (answer) {
          if (answer === 403) {
            addressGone();
            return;
          }
          // Some spread, so that phones that lost the same network do not all come back at once.
          waiting = setTimeout(connect, pause * (0.8 + 0.4 * Math.random()));
          pause = Math.min(pause * 2, LongestPause);
        });
    };
  }

  // A phone that wakes up or finds its network again need not sit out the pause.
  function connectNow() {
    if (waiting === null || document.visibilityState === 'hidden') return;
    clearTimeout(waiting);
    connect();
  }
  window.addEventListener('online', connectNow);
  document.addEventListener('visibilitychange', connectNow);

  fetch('picture.svg?t=' + encodeURIComponent(token), { cache: 'no-store' })
    .then(function (r) { return r.ok ? r.text() : null; })
    .then(function (text) { if (text && !picture.firstElementChild) show(text); })
    .catch(function () {});
  connect();
})();
