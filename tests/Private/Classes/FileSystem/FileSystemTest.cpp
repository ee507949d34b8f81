/*
 * Drives the document store through its dialogues, with Desk as the user, and compares the
 * recorded events, the file contents and the list of names with what an action should leave. A
 * test arranges the files first and starts the store afterwards, because the start reads the list
 * and repairs or rebuilds it. Some tests use a MemoryStorage, which can be told to refuse
 * operations, and others a real folder, where letter case and file ages matter. The last part
 * repeats whole flows and makes one storage operation after another fail, until a flow runs
 * through undisturbed.
 */
#include "platform/Scrollable.h"
#include "tests/Private/Classes/FileSystem/Desk.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace voltara {
namespace {

constexpr auto started = FileSystemEvent::NEW_FILE.name;
constexpr auto loaded = FileSystemEvent::LOADED.name;
constexpr auto saved = FileSystemEvent::SAVED.name;
constexpr auto loadError = FileSystemEvent::IO_LOAD_ERROR.name;
constexpr auto saveError = FileSystemEvent::IO_SAVE_ERROR.name;
constexpr auto unableToDelete = FileSystemEvent::UNABLE_TO_DELETE.name;

struct FileSystemTest : testing::Test, Desk {
    static QStringList filesOf(Storage& storage, const QString& but = {})
    {
        auto files = *storage.list();
        files.removeOne(but);
        files.sort();
        return files;
    }

    /// Starts with "Lamp" listed beside files in other cases, each of which holds its name after "old ", and opens,
    /// saves over and deletes it, in `used` and in no other file.
    void expectLampIn(Storage& storage, const QString& used)
    {
        start(storage);
        const auto others = filesOf(storage, used);

        open("Lamp");
        EXPECT_EQ(outcomes, Outcomes{loaded});
        // The name stays as listed, although the contents came from a file that may be spelled in
        // another case.
        EXPECT_EQ(store->filename(), "Lamp");
        EXPECT_EQ(store->data().circuit, "old " + used);

        store->data().circuit = "new";
        store->saveFile();
        wait();
        EXPECT_EQ(storage.read(used), document("new"));
        EXPECT_EQ(filesOf(storage, used), others);

        // The store refuses to delete the document that is open, so it has to let go of it first.
        store->newFile(false);
        remove("Lamp");
        EXPECT_EQ(toast(), "File deleted");
        EXPECT_FALSE(storage.exists(used));
        EXPECT_EQ(filesOf(storage, used), others);
        EXPECT_EQ(storage.read(listFile), list({}));
        outcomes.clear();
    }
};

TEST_F(FileSystemTest, DocumentsSurviveARestartOnARealDisk)
{
    const QTemporaryDir home;
    FolderStorage folder(home.filePath("Voltara"));
    const QStringList sorted{"  ", "R&D", "Z\"b", "a", "Übung 1", "電気回路"};
    start(folder);
    EXPECT_EQ(folder.read(listFile), list({}));
    for (const int i : {5, 3, 1, 4, 2, 0}) {
        store->data().circuit = "in " + sorted[i];
        saveAs(sorted[i]);
    }
    EXPECT_EQ(toast(), "File saved successfully");

    start(folder);
    DocumentData sent;
    store->listen(FileSystemEvent::LOADED, [&](const FileSystemEvent& event) { sent = event.data; });
    for (const QString& name : sorted) {
        store->openFile(false);
        // The first Down takes the top row and each further one moves on by one, so the name at
        // index 2 needs three.
        for (int i = 0; i <= sorted.indexOf(name); ++i)
            pressKey(Qt::Key_Down);
        enter();
        EXPECT_EQ(store->filename(), name);
        EXPECT_EQ(store->data().circuit, "in " + name);
        EXPECT_EQ(sent, store->data());
    }
}

TEST_F(FileSystemTest, ADocumentThatWasNeverEditedIsAnEmptyObject)
{
    startWith({});
    saveAs("empty");
    EXPECT_EQ(disk.files["empty"], amf3::encode({}));
    store->data().circuit = "edited";
    open("empty");
    EXPECT_EQ(store->data(), DocumentData());
}

TEST_F(FileSystemTest, ANameIsTakenInAnyCaseAndEvenWhenOnlyItsFileExists)
{
    disk.files["Stray"] = "not even a document";
    startWith({"Circuit"});
    store->data().circuit = "new";
    for (const QString name : {"circuit", "STRAY"}) {
        disk.written.clear();
        saveAs(name);
        EXPECT_TRUE(disk.written.isEmpty());
        confirmOverwrite();
        EXPECT_EQ(store->filename(), name);
    }
    // The store goes by the name as typed, but the files and the list keep the spelling that was
    // there: saving as "STRAY" fills "Stray" and lists it under that name.
    EXPECT_EQ(disk.files,
              (QMap<QString, QByteArray>{
                  {"Circuit", document("new")}, {"Stray", document("new")}, {listFile, list({"Circuit", "Stray"})}}));
}

/// A real folder, where letter case matters and files have ages.
struct RealFolderTest : FileSystemTest {
    /// A file that holds "old " and its own name, last written so long ago.
    void put(const QString& file, std::chrono::minutes age = {})
    {
        ASSERT_TRUE(folder.write(file, document("old " + file)));
        QFile written(home.filePath(file));
        // A file has to be open for its time to be set, and Append keeps what was written.
        ASSERT_TRUE(written.open(QIODevice::Append));
        ASSERT_TRUE(written.setFileTime(QDateTime::currentDateTime() - age, QFileDevice::FileModificationTime));
    }

    /// Documents with these files, listed as "Lamp".
    void putLamp(const QStringList& files)
    {
        for (const QString& file : files)
            put(file);
        ASSERT_TRUE(folder.write(listFile, list({"Lamp"})));
    }

    /// Hidden ones too.
    QStringList allFiles() const
    {
        auto files = QDir(home.path()).entryList(QDir::Files | QDir::Hidden);
        files.sort();
        return files;
    }

    const QTemporaryDir home;
    FolderStorage folder{home.path()};
};

TEST_F(RealFolderTest, AListedNameOpensIsSavedOverAndIsDeletedInTheFileThatTheFolderSpellsIt)
{
    // The exact spelling wins. Without it, the file whose name comes first by character codes is
    // used: "LAMP" before "lamp", since A is 65 and a is 97.
    const struct {
        QStringList files;
        QString used;
    } cases[] = {
        {{"Lamp"}, "Lamp"},
        {{"lamp"}, "lamp"},
        {{"Lamp", "lamp"}, "Lamp"},
        {{"lamp", "LAMP"}, "LAMP"}, // As a list rebuilt from the folder would have it.
    };
    for (const auto& [files, used] : cases) {
        SCOPED_TRACE(files.join(", ").toStdString());
        QDir(home.path()).removeRecursively();
        putLamp(files);
        expectLampIn(folder, used);
    }
}

TEST_F(FileSystemTest, OfFilesInOtherCasesTheDocumentIsTheFirstByCharacterCodesWhateverOrderTheFolderListsThemIn)
{
    // The map of files is sorted by character codes, so listing it backwards puts "lamp" first,
    // and taking the first match would open the wrong file.
    disk.listsBackwards = true;
    for (const QString file : {"lamp", "LaMp", "LAMP"})
        disk.files[file] = document("old " + file);
    disk.files[listFile] = list({"Lamp"});
    expectLampIn(disk, "LAMP");
}

TEST_F(RealFolderTest, AtStartTheOldTemporaryFilesOfTheStoresOwnSavesGoAndNothingElse)
{
    using namespace std::chrono_literals;
    const auto old = FolderStorage::abandonedAfter + 1min;
    // As a kill before the rename leaves them: of the list, of a listed document and of a first save of "Gone".
    const QStringList removed{".voltara-saving-AYsubjAYsubj", ".voltara-saving-Lamp0123456z",
                              ".voltara-saving-GoneGoneGone"};
    // As old as the ones to be removed, and some end in six letters as temporary files do, but
    // none has the prefix ".voltara-saving-".
    const QStringList handMade{"Lamp.backup",  "Lamp.Friday", "photo.backup",
                               "Torch.zipped", "Lamp.AbCdEf", listFile + ".AYsubj"};
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed ? "listed" : "rebuilt");
        QDir(home.path()).removeRecursively();
        for (const QString& file : QStringList{"Lamp", "photo"} + removed + handMade)
            put(file, old);
        QFile::setPermissions(home.filePath("Lamp.backup"), QFile::ReadOwner);
        QFile::setPermissions(home.filePath("Lamp.Friday"), {});
        put(".voltara-saving-UnderWay0000", FolderStorage::abandonedAfter - 1min); // In another window.
        if (listed) {
            ASSERT_TRUE(folder.write(listFile, list({"Gone", "Lamp", "photo"})));
        }
        // When the list is to be rebuilt it is not there yet, so it is added here; otherwise that
        // makes a duplicate, which goes below.
        auto expected = allFiles() << listFile;
        for (const QString& file : removed)
            expected.removeOne(file);
        expected.removeDuplicates();
        expected.sort();

        start(folder);
        EXPECT_EQ(allFiles(), expected);
        // The same result on both paths: "Gone" has no file, and a rebuilt list leaves out names
        // with an extension, even "Torch.zipped", which holds a readable document.
        EXPECT_EQ(folder.read(listFile), list({"Lamp", "photo"}));
    }
}

TEST_F(FileSystemTest, ADeletionThatCannotRemoveTheFileInAnotherCaseChangesNothing)
{
    disk.files = {{"lamp", document("old lamp")}, {listFile, list({"Lamp"})}};
    start(disk);
    const auto before = disk.files;
    disk.readOnlyFile = "lamp";
    remove("Lamp");
    EXPECT_EQ(outcomes, Outcomes{unableToDelete});
    EXPECT_EQ(disk.files, before);
    EXPECT_EQ(toast(), "");
}

TEST_F(FileSystemTest, AMissingOrDamagedListIsRebuiltFromTheReadableDocuments)
{
    // Turns the element 06 03 61, the text "a", into 04 61, the integer 97. The bytes still decode
    // as one object, but its list no longer holds texts.
    const QByteArray notTexts = QByteArray(list({"a"})).replace("\x06\x03", "\x04");
    for (const QByteArray& damaged : {QByteArray(), list({"a", "B"}).chopped(2), document("a"), notTexts}) {
        disk.files = {{"a", document("1")}, {"B", amf3::encode({})}, {"junk", "junk"}, {"a.tmp", document("2")}};
        if (!damaged.isEmpty())
            disk.files[listFile] = damaged;
        start(disk);
        // "B" is an empty object and still a document. "junk" does not decode, and "a.tmp" is left
        // out despite its contents.
        EXPECT_EQ(disk.files[listFile], list({"B", "a"}));
    }
}

TEST_F(FileSystemTest, AtStartUpTheListLetsGoOfNamesWhoseFilesAreMissing)
{
    // As a save that was cut short between writing the list and writing the document leaves them.
    disk.files = {{"B", document("b")}, {"damaged", "junk"}, {"case", document("c")}};
    disk.files[listFile] = list({"B", "ghost", "damaged", "Case", "gone"});
    start(disk);
    // A missing file, not a damaged one, costs a name its place. "Case" stays, in its own
    // spelling, because "case" exists.
    EXPECT_EQ(disk.files[listFile], list({"B", "damaged", "Case"}));
    EXPECT_EQ(offered(), QStringList({"B", "damaged", "Case"}));

    disk.written.clear();
    start(disk);
    EXPECT_TRUE(disk.written.isEmpty()) << "a list that names only files that are there is not written";
}

TEST_F(FileSystemTest, BadNamesAreIgnoredInTheListAndRefusedWhenRequested)
{
    // The list's own name is among them in two spellings, since a document saved there would
    // replace the list.
    const QStringList bad{"",       "../up",           "a\\b", "a\n", QString(QChar(0)), QString(125, u'ü'),
                          listFile, listFile.toUpper()};
    disk.files = {{"z", document("z")}, {"a", document("a")}, {listFile, list(QStringList{"z", "a"} + bad)}};
    start(disk);
    EXPECT_EQ(offered(), QStringList({"z", "a"}));
    for (const QString& name : bad) {
        outcomes.clear();
        for (const auto request : {UIFileEvent::SAVE_REQUEST, UIFileEvent::LOAD_REQUEST, UIFileEvent::DELETE}) {
            ui.dispatch(UIFileEvent(request, name, true));
            wait();
        }
        EXPECT_EQ(outcomes, Outcomes({saveError, loadError, unableToDelete}));
    }
    // Nothing was written from the beginning, so the start too ignored the bad names without
    // rewriting the list.
    EXPECT_TRUE(disk.written.isEmpty());
}

TEST_F(FileSystemTest, WhatAnotherWindowSavedStaysListed)
{
    startWith({"a"});
    // A second DocumentFolder on the same disk plays the other window. The running store is not
    // told of it and has to read the list again when it saves.
    ASSERT_TRUE(DocumentFolder(disk).save("theirs", {}));
    saveAs("mine");
    EXPECT_EQ(disk.files[listFile], list({"a", "mine", "theirs"}));
}

TEST_F(FileSystemTest, ADamagedOrRefusedDocumentChangesNothing)
{
    startWith({"bad", "good"});
    open("good");
    for (const QByteArray& bytes :
         {QByteArray(), document("x").chopped(1), document("nonsense"), amf3::encode({{"circuit", QStringList()}})}) {
        disk.files["bad"] = bytes;
        outcomes.clear();
        open("bad");
        EXPECT_EQ(outcomes, Outcomes{loadError});
        EXPECT_EQ(store->filename(), "good");
        EXPECT_EQ(store->data().circuit, "old good");
        EXPECT_TRUE(dialogue());
    }
}

TEST_F(FileSystemTest, UnsavedChangesAreAskedAboutBeforeNewAndOpen)
{
    startWith({});
    store->data().circuit = "first";
    store->newFile(true);
    clickButton("cancelBtn");
    saveAs("a");
    EXPECT_EQ(outcomes, Outcomes{saved}) << "Cancel ends the request";

    store->data().circuit = "second";
    store->openFile(true);
    clickButton("saveBtn");
    EXPECT_EQ(disk.files["a"], document("second"));
    EXPECT_TRUE(dialogue()->findPart("loadBtn"));
    EXPECT_FALSE(offered()) << "one flow at a time";
    clickButton("cancelBtn");

    store->newFile(true);
    clickButton("discardBtn");
    EXPECT_EQ(store->filename(), "");
    EXPECT_EQ(store->data(), DocumentData());

    // It asks although nothing has been edited since the discard: the argument decides, not the
    // data.
    store->newFile(true);
    clickButton("saveBtn");
    type("b");
    enter();
    EXPECT_EQ(outcomes, Outcomes({saved, saved, started, saved, started}));

    store->openFile(true);
    clickButton("discardBtn");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Open", "a", "b"}));
}

TEST_F(FileSystemTest, AnEditDuringASaveIsNeitherMarkedSavedNorThrownAway)
{
    startWith({"a"});
    open("a");
    std::vector<bool> upToDate;
    store->listen(FileSystemEvent::SAVED, [&](const FileSystemEvent& event) { upToDate.push_back(event.upToDate); });
    store->newFile(true);
    // Only starts the save: there is no wait here, so the edit below comes in before the save is
    // finished.
    pressKey(Qt::Key_Return);
    store->data().circuit = "late";
    wait();
    // The first save wrote the older contents, so the new file must not begin and drop the edit;
    // the question is still there to be answered again.
    EXPECT_EQ(store->data().circuit, "late");

    clickButton("saveBtn");
    EXPECT_EQ(disk.files["a"], document("late"));
    EXPECT_EQ(upToDate, std::vector({false, true}));
    EXPECT_EQ(outcomes.back(), started);
}

TEST_F(FileSystemTest, CancellingDropsALoadButNeitherThatNorClosingLosesASave)
{
    startWith({"a"});
    store->openFile(false);
    for (const int key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape})
        pressKey(key);
    wait();
    EXPECT_EQ(outcomes, Outcomes());

    store->data().circuit = "last";
    store->saveFile();
    type("b");
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Escape);
    store->newFile(false);
    // There was no wait since Return, so the save may still be pending, and destroying the store
    // has to complete it. Neither Escape nor newFile may drop it or change what it writes.
    store.reset();
    EXPECT_EQ(disk.files["b"], document("last"));
    EXPECT_EQ(disk.files[listFile], list({"a", "b"}));
}

TEST_F(FileSystemTest, AFailedSaveUnlistsOnlyANameWithoutAFileAndCanBeRetried)
{
    startWith({"a"});
    store->data().circuit = "new";
    for (const QString name : {"a", "b"}) {
        outcomes.clear();
        disk.readOnlyFile = name;
        saveAs(name);
        // For "a" this confirms; for "b", a free name, the save has already failed and Enter tries
        // again.
        confirmOverwrite();
        EXPECT_EQ(outcomes.back(), saveError);
        EXPECT_EQ(store->filename(), "");
        // A save lists the name before it writes the file, so after a failure "b" has to come out
        // again, while "a" still has its file and stays.
        EXPECT_EQ(disk.files[listFile], list({"a"}));

        disk.readOnlyFile.clear();
        enter();
        EXPECT_EQ(disk.files[name], document("new"));
    }
    EXPECT_EQ(offered(), QStringList({"a", "b"}));
}

TEST_F(FileSystemTest, DeletesAnyDocumentButTheCurrentOneAndWritesOnlyTheList)
{
    startWith({"z", "live", "gone", "stuck", "b"});
    // Goes behind the store's back, so the list still offers a name that has no file; deleting it
    // later just drops the name.
    disk.files.remove("gone");
    disk.readOnlyFile = "stuck";
    open("live");
    for (const QString name : {"live", "stuck"}) {
        remove(name);
        EXPECT_EQ(outcomes.back(), unableToDelete);
        EXPECT_EQ(nameField(), "");
        EXPECT_EQ(toast(), "");
    }
    remove("gone");
    remove("b");
    EXPECT_EQ(toast(), "File deleted");
    EXPECT_THAT(texts(), testing::Not(testing::Contains("b")));
    EXPECT_THAT(disk.written, testing::Each(listFile));
    EXPECT_EQ(disk.files.keys(), QStringList({listFile, "live", "stuck", "z"}));
    EXPECT_EQ(disk.files[listFile], list({"z", "live", "stuck"}));

    clickButton("cancelBtn");
    store->saveFile();
    wait();
    EXPECT_EQ(outcomes.back(), saved);
}

TEST_F(FileSystemTest, ADeletionWhoseListCannotBeWrittenChangesNothing)
{
    startWith({"a", "b"});
    const auto before = disk.files;
    // A deletion has to drop the name and the file together, so while the list cannot be written
    // "b" must keep its file.
    disk.readOnlyFile = listFile;
    remove("b");
    EXPECT_EQ(outcomes, Outcomes{unableToDelete});
    EXPECT_EQ(disk.files, before);
    EXPECT_EQ(toast(), "");
    EXPECT_THAT(texts(), testing::Contains("b"));

    disk.readOnlyFile.clear();
    choose("b");
    enter();
    EXPECT_EQ(toast(), "File deleted");
    EXPECT_EQ(disk.files.keys(), QStringList({"a", listFile}));
    EXPECT_EQ(disk.files[listFile], list({"a"}));
}

/// Starts with "a" open and edited to "new", and "b" beside it.
struct Flow {
    const char* name;
    void (*run)(Desk&);
    QString file;                   ///< The one that the flow may change.
    std::optional<QString> becomes; ///< None for a file that goes.
};

void saveBeforeNew(Desk& desk)
{
    desk.store->newFile(true);
    desk.enter();
}

void overwriteB(Desk& desk)
{
    // The file is "b", so this overwrites it under a name in another case.
    desk.saveAs("B");
    // A failure may already have ended the flow; only without an outcome does the dialogue still
    // wait for the confirmation.
    if (desk.outcomes.empty())
        desk.confirmOverwrite();
}

void saveInPlace(Desk& desk)
{
    desk.store->saveFile();
    desk.wait();
}

void restartAndSave(Desk& desk)
{
    desk.start(desk.disk);
    // The restarted store has no document, and checkFailure looks for this edit after a failure.
    desk.store->data().circuit = "new";
    desk.saveAs("c");
}

const Flow flows[] = {
    {"save", saveInPlace, "a", "new"},
    {"save as", [](Desk& desk) { desk.saveAs("c"); }, "c", "new"},
    {"overwrite", overwriteB, "b", "new"},
    {"save before new", saveBeforeNew, "a", "new"},
    {"restart", restartAndSave, "c", "new"},
    {"open", [](Desk& desk) { desk.open("b"); }, "b", "old b"},
    {"delete", [](Desk& desk) { desk.remove("b"); }, "b", std::nullopt},
};

/// Fails `count` operations, from the `first` on. False if the flow never got so far.
bool checkFailure(const Flow& flow, int first, int count)
{
    SCOPED_TRACE(testing::Message() << flow.name << ": " << count << " from operation " << first);
    Desk desk;
    desk.startWith({"a", "b"});
    desk.open("a");
    desk.store->data().circuit = "new";
    desk.outcomes.clear();
    const auto before = desk.disk.files;
    int operations = 0;
    // Operations count from 1. With first at 3 and count at 1, the third alone fails; with a count
    // of 1000, the third and the 999 after it.
    desk.disk.works = [&] { return ++operations < first || operations >= first + count; };
    flow.run(desk);
    desk.disk.works = [] { return true; };

    auto after = before;
    if (flow.becomes)
        after[flow.file] = Desk::document(*flow.becomes);
    else
        after.remove(flow.file);
    auto documents = desk.disk.files;
    // The list may differ after a failure, so it is taken out of the comparison and judged by what
    // Open offers below.
    documents[Desk::listFile] = before[Desk::listFile];
    const auto reported = [&](std::string_view type) { return std::ranges::count(desk.outcomes, type) > 0; };
    const bool succeeded = reported(saved) || reported(loaded) || !desk.toast().isEmpty();
    const bool failed = reported(saveError) || reported(loadError) || reported(unableToDelete);
    // If the list could not be read, the dialogue may come up without names. Nothing can be chosen
    // then, so neither success nor failure is reported.
    const bool hadNothingToChoose = !desk.all<Scrollable>().empty() && !desk.texts().contains("a");

    // The documents are wholly in the new state or wholly in the old one, and the old one is not
    // allowed once success was reported. The new state together with a reported failure is
    // allowed.
    EXPECT_TRUE(documents == after || (documents == before && !succeeded));
    EXPECT_TRUE(succeeded != failed || (hadNothingToChoose && !succeeded));
    EXPECT_TRUE(succeeded || desk.store->data().circuit == "new");
    EXPECT_TRUE(succeeded || operations >= first);
    if (!failed)
        desk.pressKey(Qt::Key_Escape);
    documents.remove(Desk::listFile);
    const auto offered = desk.offered();
    // Each document on the disk must be offered. After a failure the list may also name one
    // without a file; after a success it matches the folder exactly, in order.
    EXPECT_THAT(offered, testing::Optional(testing::IsSupersetOf(documents.keys())));
    EXPECT_TRUE(!succeeded || offered == documents.keys());
    return operations >= first;
}

TEST(FailingStorageTest, EveryFlowLeavesEachDocumentOldOrNewAndListedWhicheverOperationsFail)
{
    for (const Flow& flow : flows) {
        for (const int count : {1, 1000}) {
            int first = 1;
            while (checkFailure(flow, first, count))
                ++first;
            // The loop ends one past the flow's number of operations, so this demands at least
            // three and proves that failures really struck.
            EXPECT_GT(first, 3);
        }
    }
}

} // namespace
} // namespace voltara
