// A box whose click ran the page's handler is posted with the form as a "clicked" field, so a test
// sees which boxes were clicked rather than ticked.
function recordClick(box) {
  const mark = document.createElement('input');
  mark.type = 'hidden';
  mark.name = 'clicked';
  mark.value = box.name;
  document.getElementById('clicks').appendChild(mark);
}
