// The single-entry purchase pages of the fake bank, built from the address:
//   c       product code: 1 toto, 2 totoGOAL3, 5 totoGOAL2, 6/7 minitoto A/B
//   round   the round, serial the sales number of the link taken
//   nostep  no step of the step bar is the current one
// Toto and minitoto pages are told by their heading and step bar, the GOAL pages by their title.
const kinds = {
  '1': { heading: 'totoシングル購入', cell: 'toto (シングル)', positions: 13, labels: ['1', '0', '2'], next: '確認' },
  '2': { heading: 'toto GOAL3シングル購入', goal: 'toto GOAL3シングル', cell: 'TOTO GOAL3 (シングル)', positions: 6, labels: ['0', '1', '2', '3'], next: '次へ' },
  '5': { heading: 'toto GOAL2シングル購入', goal: 'toto GOAL2シングル', cell: 'totoGOAL2(シングル)', positions: 4, labels: ['0', '1', '2', '3'], next: '次へ' },
  '6': { heading: 'mini totoシングル購入', cell: 'mini toto-A (シングル)', positions: 5, labels: ['1', '0', '2'], next: '確認' },
  '7': { heading: 'mini totoシングル購入', cell: 'mini toto-B (シングル)', positions: 5, labels: ['1', '0', '2'], next: '確認' },
};
const steps = [['入力', '購入内容入力'], ['確認', '購入内容確認'], ['意思確認', '購入意思確認'], ['完了', '購入手続(受付)完了']];
const query = new URLSearchParams(location.search);
const kind = kinds[query.get('c')] || kinds['1'];

function add(html) { document.body.insertAdjacentHTML('beforeend', html); }

// The header, heading, step bar and lottery table of the step's page; the header's way back to the
// welcome page is the given link.
function purchasePage(step, back) {
  document.title = (kind.goal ? kind.goal + steps[step][1] : kind.heading) + ' - ジャパンネット銀行';
  add('<div id="header">' + back + ' <a href="/help.html">ヘルプ</a>' +
      ' <a href="javascript:commonSubmit(\'ln0002\')">ログアウト</a></div>');
  add('<ul class="guide"><li class="guide-item">入力</li><li class="guide-item">確認</li></ul>');
  add('<h1>' + kind.heading + '</h1>');
  let bar = '';
  steps.forEach(([name], index) => {
    const here = index === step && !query.has('nostep') ? ' class="step stepHERE"' : ' class="step"';
    bar += '<li' + here + '>' + name + '</li>';
  });
  add('<ol class="stepBar">' + bar + '</ol>');
  add('<table class="outer"><tr><td><table class="kind"><tr><th>くじ</th><td>' + kind.cell + '</td></tr>' +
      '<tr><th>開催回</th><td>第' + (query.get('round') || '') + '回</td></tr></table></td>' +
      '<td>' + kind.cell + 'のご案内</td></tr></table>');
}
