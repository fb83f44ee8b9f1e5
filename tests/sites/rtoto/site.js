// The fake Rakuten toto store's shared parts: the lotteries, the rounds on sale, the menu of every
// page but the top page, and the member's cookie that the member login sets. Every page that loads
// this script takes "hang" (an image that never comes, when the test delays /hang.gif).

// Kind names as the selection page shows them; the goal lotteries have two boxes' rows a match.
const Lots = {
  toto: { name: 'toto', matches: 13, goal: false, marks: 3, index: 1 },
  goal3: { name: 'totoGOAL3', matches: 3, goal: true, marks: 4, index: 2 },
  minia: { name: 'mini toto-A組', matches: 5, goal: false, marks: 3, index: 3 },
  minib: { name: 'mini toto-B組', matches: 5, goal: false, marks: 3, index: 4 },
  goal2: { name: 'totoGOAL2', matches: 2, goal: true, marks: 4, index: 5 },
};
// The lotteries of each round in the order the selection page lists them; "-" marks a closed one.
const Rounds = {
  '12': ['toto'],
  '123': ['goal3', 'minia', 'minib', 'goal2', 'toto'],
  '124': ['toto'],
  '1234': ['goal3', 'minia', 'minib', 'goal2', 'toto'],
  '1235': ['toto', 'minia', '-minib'],
};
const query = new URLSearchParams(location.search);

function shownRound() {
  const round = query.get('r');
  return round in Rounds ? round : '1234';
}

// The store's number of a match of a round's lottery.
function gameCode(round, lot, match) {
  return round + Lots[lot].index + String(match).padStart(2, '0');
}

function add(parent, html) {
  const holder = document.createElement('div');
  holder.innerHTML = html;
  while (holder.firstChild) parent.appendChild(holder.firstChild);
}

// The store's menu; its toto purchase link keeps the round shown.
function menu(round) {
  add(document.body,
      '<div class="header"><ul class="gnav">' +
      '<li><a href="/">楽天totoトップ</a></li>' +
      '<li><a href="/toto/">toto</a></li>' +
      '<li><a href="/toto/vote/totoChoiceSchedule/?r=' + round + '">toto購入</a></li>' +
      '<li><a href="/probe.html?h1=' + encodeURIComponent('購入履歴・当せん結果') + '">購入履歴</a></li>' +
      '<li><a href="/probe.html?h1=' + encodeURIComponent('開催スケジュール') + '">開催スケジュール</a></li>' +
      '</ul></div>');
}

function member() {
  return document.cookie.split('; ').includes('rtoto_member=1');
}

if (query.has('hang')) {
  document.addEventListener('DOMContentLoaded', () => add(document.body, '<img src="/hang.gif" alt="">'));
}
