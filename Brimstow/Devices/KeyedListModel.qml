// A list model kept in step with a list of rows by each row's key: a row whose key stays keeps its
// place in the model (moved, its values set), so that the delegate made for it stays with what it
// holds (a focused field, a half-typed text, an open menu); new keys are inserted and the keys gone
// removed.
import QtQuick

ListModel {
    id: model

    // The name of the rows' key property.
    required property string key

    function sync(rows) {
        for (let i = 0; i < rows.length; ++i) {
            let at = -1;
            for (let j = i; j < model.count; ++j) {
                if (model.get(j)[key] === rows[i][key]) {
                    at = j;
                    break;
                }
            }
            if (at < 0)
                model.insert(i, rows[i]);
            else {
                if (at !== i)
                    model.move(at, i, 1);
                model.set(i, rows[i]);
            }
        }
        if (model.count > rows.length)
            model.remove(rows.length, model.count - rows.length);
    }
}
