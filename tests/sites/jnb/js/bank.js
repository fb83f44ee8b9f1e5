// The bank's own page calls: its menu codes, the welcome page and the logout. Each address says
// which call led there, so a test can tell the links apart.
const menu = {
  b0401: '/welcome.html?by=b0401',
  b0402: '/toto/index.html',
  ln0001: '/welcome.html?by=ln0001',
  ln0002: '/logout.html?by=ln0002',
};
function commonSubmit(code) { location.href = menu[code] || '/welcome.html'; }
function toWelcome() { location.href = '/welcome.html?by=toWelcome'; }
function nbLogout() { location.href = '/logout.html?by=nbLogout'; }
