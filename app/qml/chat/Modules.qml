// The modules the chat panes import, loaded before the first pane is built.
import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

QtObject {}
