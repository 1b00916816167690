/* Sorts the report tables of a page. A click on a heading of a table of class "sortable" orders
   its rows by that column, ascending first and reversed on the next click. A column whose cells
   all begin with a number sorts by those numbers; any other sorts as text, with the numbers
   within the text compared as numbers. Tables are found by their class, since the tables of one
   page share an id; the totals row is a table of its own after the report table and keeps its
   place. */
(function () {
  'use strict';

  function cellText(row, column) {
    var cell = row.cells[column];
    return cell ? cell.textContent.replace(/\s+/g, ' ').trim() : '';
  }

  // The number a text begins with ("12", "-3.5", "12.5%", "2 (67%)"), or null.
  function leadingNumber(text) {
    var match = /^[-+]?(\d+(\.\d*)?|\.\d+)/.exec(text.replace(/,/g, ''));
    return match ? parseFloat(match[0]) : null;
  }

  function dataRows(table) {
    var rows = [];
    for (var i = 0; i < table.rows.length; i++) {
      if (!/\btableheadings\b/.test(table.rows[i].className)) {
        rows.push(table.rows[i]);
      }
    }
    return rows;
  }

  function numericColumn(rows, column) {
    var numbers = 0;
    for (var i = 0; i < rows.length; i++) {
      var text = cellText(rows[i], column);
      if (text === '' || text === '--') {
        continue;
      }
      if (leadingNumber(text) === null) {
        return false;
      }
      numbers++;
    }
    return numbers > 0;
  }

  // Rows without a value ("", "--", or text in a column of numbers) stay at the end.
  function comparer(column, numeric, direction) {
    return function (a, b) {
      var x = cellText(a, column);
      var y = cellText(b, column);
      if (numeric) {
        var nx = leadingNumber(x);
        var ny = leadingNumber(y);
        if (nx === null || ny === null) {
          return (nx === null) - (ny === null);
        }
        return direction * (nx - ny);
      }
      if ((x === '') !== (y === '')) {
        return x === '' ? 1 : -1;
      }
      return direction * x.localeCompare(y, undefined, {numeric: true, sensitivity: 'base'});
    };
  }

  function sortTable(table, column) {
    var direction = table.getAttribute('data-sort-column') === String(column) &&
        table.getAttribute('data-sort-direction') === '1' ? -1 : 1;
    var rows = dataRows(table);
    if (rows.length === 0) {
      return;
    }
    rows.sort(comparer(column, numericColumn(rows, column), direction));
    var body = rows[0].parentNode;
    for (var i = 0; i < rows.length; i++) {
      body.appendChild(rows[i]);
      rows[i].className = i % 2 === 0 ? 'tablerow' : 'alternaterow';
      for (var c = 0; c < rows[i].cells.length; c++) {
        rows[i].cells[c].classList.toggle('sortcolumn', c === column);
      }
    }
    table.setAttribute('data-sort-column', String(column));
    table.setAttribute('data-sort-direction', String(direction));
  }

  function makeSortable(table) {
    if (table.getAttribute('data-sortable-ready')) {
      return;
    }
    table.setAttribute('data-sortable-ready', '1');
    var heading = table.rows.length > 0 && /\btableheadings\b/.test(table.rows[0].className) ?
        table.rows[0] : null;
    if (!heading) {
      return;
    }
    Array.prototype.forEach.call(heading.cells, function (cell, column) {
      var link = document.createElement('a');
      link.href = '#';
      link.className = 'tableheadings';
      while (cell.firstChild) {
        link.appendChild(cell.firstChild);
      }
      cell.appendChild(link);
      link.addEventListener('click', function (event) {
        event.preventDefault();
        sortTable(table, column);
      });
    });
  }

  function init() {
    Array.prototype.forEach.call(document.querySelectorAll('table.sortable'), makeSortable);
  }

  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', init);
  } else {
    init();
  }
})();
