/*
 * Links the board with its undo history and the file store. An edit travels from the board into
 * the history and on to the store's data, while undo, redo and loading rebuild the board from
 * text. Listeners of the changed signal are told through setDirty, after the board and the history
 * have been brought up to date.
 */
#include "app/shell/Document.h"

#include "Private/Classes/MarzelUI/MarzelUI.h"
#include "Private/Classes/System/AppSystem.h"
#include "app/board/Conversions.h"
#include "app/board/model/CircuitText.h"
#include "app/shell/Alerts.h"

namespace voltara {
namespace {

/// Leaves room on the stage for the note about unsaved changes.
QString shortened(const QString& name)
{
    constexpr double widest = 720;
    // Dropping the middle keeps the start and the ending of a long name readable.
    return TextFormat{.size = 24, .bold = true}.elided(name, Qt::ElideMiddle, widest);
}

} // namespace

// The view must already be on a stage, whose clock the store needs. The check given to the store
// is true when no fault is found, in keeping with what startWith demands. The history opens with
// the board as it stands.
Document::Document(BoardView& view, Modes& modes, MarzelUI& tileRoot, Storage& storage)
    : view_(view), modes_(modes),
      fileSystem_(storage, view.stage()->clock(),
                  [](const QString& circuit) { return !findFaultInCircuitData(circuit.toStdString()); }),
      history_(createCircuitData(view.board()))
{
    fileSystem_.setUi(tileRoot);
    listenToStore(tileRoot);
}

// The listeners hold this and the root by reference, so the document must not move and the root
// must outlast the store's events.
void Document::listenToStore(MarzelUI& tileRoot)
{
    fileSystem_.listen(FileSystemEvent::NEW_FILE, [this] { startWith(emptyCircuitData); });
    fileSystem_.listen(FileSystemEvent::LOADED, [this](FileSystemEvent& event) {
        modes_.selectTool(Tool::Move);
        // An event without a circuit yields an empty board. Publishing afterwards gives the store
        // the text as written anew from the board, which need not match the loaded text letter for
        // letter.
        startWith(event.data.circuit.value_or(toQt(emptyCircuitData)).toStdString());
        publish();
    });
    // A save that is no longer up to date when it ends leaves the document unsaved.
    fileSystem_.listen(FileSystemEvent::SAVED, [this](FileSystemEvent& event) { setDirty(!event.upToDate); });
    fileSystem_.listen(FileSystemEvent::IO_SAVE_ERROR, [this, &tileRoot] {
        setDirty(true);
        showAlertBox(tileRoot, Alert::SaveError);
    });
    fileSystem_.listen(FileSystemEvent::IO_LOAD_ERROR, [&tileRoot] { showAlertBox(tileRoot, Alert::LoadError); });
    fileSystem_.listen(FileSystemEvent::UNABLE_TO_DELETE,
                       [&tileRoot] { showAlertBox(tileRoot, Alert::UnableToDelete); });
}

void Document::saveUndoData()
{
    // Recording comes first, as publish sends the history's current entry.
    history_.record(createCircuitData(view_.board()));
    publish();
    setDirty(true);
}

void Document::undo()
{
    if (history_.undo())
        stepTaken("IDS:FEEDBACK:UNDO");
}

void Document::redo()
{
    if (history_.redo())
        stepTaken("IDS:FEEDBACK:REDO");
}

void Document::stepTaken(const QString& feedbackID)
{
    // A copy is passed, so the text stays whole whatever happens to the history during the
    // rebuild.
    rebuildBoard(std::string(history_.current()));
    publish();
    // Counts as unsaved even if the step leads back to the state last saved.
    setDirty(true);
    AppSystem::giveFeedback(DynamicLocale::loadString(feedbackID));
}

void Document::startWith(std::string_view circuit)
{
    rebuildBoard(circuit);
    // Replaces the old history, so undo cannot reach back into the previous document.
    history_ = UndoHistory(createCircuitData(view_.board()));
    setDirty(false);
}

void Document::rebuildBoard(std::string_view circuit)
{
    // The store answers in its own time, and neither a drag nor a running circuit may outlive its parts.
    view_.stage()->loseFocus();
    modes_.selectMode(Mode::Edit);
    buildCircuit(view_.board(), circuit);
    view_.refresh();
}

void Document::publish()
{
    fileSystem_.data().circuit = toQt(history_.current());
}

void Document::setDirty(bool dirty)
{
    dirtyData_ = dirty;
    // Sent even if the flag keeps its value, since a second edit in a row still changes the
    // history.
    changed();
}

QString Document::caption() const
{
    const auto text = [](const QString& id) { return DynamicLocale::loadString(id).toHtmlEscaped(); };
    // Shortened before escaping, as a cut through an entity such as &amp; would spoil the markup.
    const QString name = shortened(fileSystem_.filename()).toHtmlEscaped();
    // Without a name the caption is the same whether or not there are changes.
    if (name.isEmpty())
        return "<b><i>" + text("IDS:EXTRA_UI:FILE_NOT_YET_SAVED") + "</i></b>";
    if (!dirtyData_)
        return "<b>" + name + "</b>";
    return "<b>" + name + " </b><font size='12'><i>" + text("IDS:EXTRA_UI:FILE_CONTAINS_UNSAVED_CHANGES") +
           "</i></font>";
}

} // namespace voltara
