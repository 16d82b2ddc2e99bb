// The Sync page of the Manage sheet: the sync panel and the sync switches. Its content comes with
// the sync panel; until then the page is the sheet's empty frame for it.
import QtQuick
import Brimstow.Model

Item {
    required property AppModel model
}
