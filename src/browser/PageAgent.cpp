/*
 * Holds the two script functions that run inside pages, one for documents and one for elements.
 * The caller passes an operation name and its values as arguments, so the texts stay constant and
 * are built once, on first use.
 */
#include "PageAgent.h"

namespace PageAgent {

const QString& DocumentFunction()
{
    // Array.from copies the live DOM collections, so a list keeps its members and positions when
    // the page changes later. An unknown operation throws 438.
    static const QString text = QStringLiteral(R"JS(function (op, arg) {
  switch (op) {
  case 'links': return Array.from(document.links);
  case 'tag': return Array.from(document.getElementsByTagName(String(arg)));
  case 'name': return Array.from(document.getElementsByName(String(arg)));
  case 'id': return document.getElementById(String(arg));
  case 'body': return document.body;
  case 'head': return document.head;
  case 'title': return document.title;
  case 'url': return document.URL;
  case 'readyState': return document.readyState;
  }
  throw new Error('438');
})JS");
    return text;
}

const QString& ElementFunction()
{
    // Names in "old" are tested as own properties, so inherited ones such as "toString" are not
    // taken for them. For "all", the sourceIndex map is built once per call, which avoids a search
    // of the whole document for each item. One failing item gives a bare number in its place and
    // the rest are still read. An index past the end of the array throws 91.
    static const QString text = QStringLiteral(R"JS(function (index, op, name, value) {
  let order = null;
  const old = {
    sourceIndex(e) {
      const all = e.ownerDocument.all;
      if (op !== 'all') return Array.prototype.indexOf.call(all, e);
      if (!order) { order = new Map(); for (let i = 0; i < all.length; ++i) order.set(all[i], i); }
      return order.has(e) ? order.get(e) : -1;
    },
    status(e) { if (!('checked' in e)) throw new Error('438'); return e.checked; },
    background(e) { return e.getAttribute('background') || ''; },
    outerText(e) { if (e.innerText === undefined) throw new Error('438'); return e.innerText; },
    tagName(e) { return String(e.tagName).toLowerCase(); },
  };
  const read = (e, key) => {
    if (Object.prototype.hasOwnProperty.call(old, key)) return old[key](e);
    const v = e[key];
    if (v === undefined || typeof v === 'function') throw new Error('438');
    return (typeof v === 'object' && v !== null) ? String(v) : v;
  };
  if (op === 'all') {
    // One text crosses the link far faster than an array of values.
    return JSON.stringify(Array.prototype.map.call(this, (e) => {
      try { return [read(e, name)]; } catch (x) { return x.message === '438' ? 438 : 440; }
    }));
  }
  const e = index < 0 ? this : this[index];
  if (!e) throw new Error('91');
  switch (op) {
  case 'get': return read(e, name);
  case 'tag': return Array.from(e.getElementsByTagName(String(name)));
  case 'parent': return e.parentElement;
  case 'click': e.click(); return true;
  case 'status':
    if (!('checked' in e)) throw new Error('438');
    e.checked = !!value;
    return true;
  }
  throw new Error('438');
})JS");
    return text;
}

}
