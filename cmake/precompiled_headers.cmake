# Headers that most files of one kind include, parsed once per kind instead of once per file:
# Qt's widgets for the editor's windows, GoogleTest for the tests, with QTest for the widget tests.
# A target of a few units (the documents and their tests) gains less than the header costs.
# The first target of a kind makes the precompiled header; the others of that kind reuse it,
# which the compiler accepts only when their flags agree (-Winvalid-pch, an error with
# -Werror, says when they do not).
set(korvel_pch_std <algorithm> <array> <cstddef> <cstdint> <cstring> <filesystem> <functional> <map> <memory>
    <optional> <ostream> <set> <span> <string> <string_view> <system_error> <utility> <vector>)
set(korvel_pch_qt_core <QCoreApplication> <QDir> <QFile> <QFileInfo> <QList> <QObject> <QPointer> <QSettings>
    <QString> <QStringList> <QTimer> <QUrl>)
set(korvel_pch_qt_gui <QClipboard> <QColor> <QGuiApplication> <QIcon> <QImage> <QKeyEvent> <QKeySequence> <QMouseEvent>
    <QPainter> <QPalette> <QPixmap> <QUndoCommand> <QUndoStack>)
set(korvel_pch_qt_widgets <QAbstractButton> <QAbstractItemView> <QAbstractTableModel> <QAction> <QApplication>
    <QButtonGroup> <QComboBox> <QDialog> <QGroupBox> <QLabel> <QLineEdit> <QListView> <QMainWindow> <QMenu> <QMenuBar>
    <QPushButton> <QScrollArea> <QScrollBar> <QStatusBar> <QStyle> <QStyledItemDelegate> <QTableView> <QToolButton>
    <QVBoxLayout> <QWidget>)
set(korvel_pch_gtest <gtest/gtest.h>)
set(korvel_pch_qtest <QSignalSpy> <QTest>)

set(korvel_pch_kind_qt_widgets ${korvel_pch_std} ${korvel_pch_qt_core} ${korvel_pch_qt_gui} ${korvel_pch_qt_widgets})
set(korvel_pch_kind_test ${korvel_pch_std} ${korvel_pch_gtest})
set(korvel_pch_kind_widget_test ${korvel_pch_kind_qt_widgets} ${korvel_pch_gtest} ${korvel_pch_qtest})

# korvel_precompile_headers(TARGET KIND): KIND is one of the lists korvel_pch_kind_* above, or
# none.
function(korvel_precompile_headers target kind)
  if(kind STREQUAL "none")
    return()
  endif()
  # GCC 12 loses, through a precompiled header, that the standard library's inlined string
  # copies come from a system header, and reports its known false out-of-bounds findings in them
  # (bug 105329's family): targets that precompile go without those two warnings there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
  endif()
  get_property(owner GLOBAL PROPERTY korvel_pch_owner_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${korvel_pch_kind_${kind}})
    set_property(GLOBAL PROPERTY korvel_pch_owner_${kind} ${target})
  endif()
endfunction()
