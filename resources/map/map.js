// The weather-station map: draws the world (window.vetrisolWorld, an SVG text) and one
// marker per station (window.vetrisolStations), and frames the continent named by the
// address's fragment ("#0" .. "#5"). Names reach the page as text only.
(function () {
  'use strict';
  var SVG = 'http://www.w3.org/2000/svg';
  var host = document.getElementById('map');
  var status = document.getElementById('status');
  var stations = Array.isArray(window.vetrisolStations) ? window.vetrisolStations : [];

  if (typeof window.vetrisolWorld !== 'string') {
    status.textContent = 'world.svg missing';
    return;
  }
  var parsed = new DOMParser().parseFromString(window.vetrisolWorld, 'image/svg+xml');
  var svg = document.importNode(parsed.documentElement, true);
  host.appendChild(svg);

  var layer = document.createElementNS(SVG, 'g');
  layer.setAttribute('id', 'markers');
  svg.appendChild(layer);
  var markers = [];
  stations.forEach(function (s) {
    if (typeof s.lat !== 'number' || typeof s.lon !== 'number')
      return;
    var c = document.createElementNS(SVG, 'circle');
    c.setAttribute('class', 'marker');
    c.setAttribute('cx', String(s.lon));
    c.setAttribute('cy', String(-s.lat));
    var t = document.createElementNS(SVG, 'title');
    t.textContent = String(s.code) + ' - ' + String(s.name);
    c.appendChild(t);
    layer.appendChild(c);
    markers.push(c);
  });

  function frame(index) {
    var group = svg.getElementById ? svg.getElementById('continent-' + index) : null;
    if (!group)
      group = svg.querySelector('#continent-' + index);
    Array.prototype.forEach.call(svg.querySelectorAll('.continent'), function (g) {
      g.classList.toggle('chosen', g === group);
    });
    var x = -180, y = -90, w = 360, h = 180;
    if (group) {
      var b = group.getBBox();
      if (b.width > 0 && b.height > 0) {
        var m = Math.max(b.width, b.height) * 0.05;
        x = b.x - m; y = b.y - m; w = b.width + 2 * m; h = b.height + 2 * m;
      }
    }
    svg.setAttribute('viewBox', [x, y, w, h].join(' '));
    var r = Math.max(w, h) / 260;
    markers.forEach(function (c) {
      c.setAttribute('r', String(r));
      c.setAttribute('stroke-width', String(r / 4));
    });
  }

  function fromFragment() {
    var n = parseInt(String(window.location.hash).replace('#', ''), 10);
    frame(n >= 0 && n <= 5 ? n : 0);
  }
  window.addEventListener('hashchange', fromFragment);
  fromFragment();
  layer.setAttribute('data-count', String(markers.length));
})();
