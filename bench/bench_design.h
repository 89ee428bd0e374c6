// What the benchmarks share: a prompter that nobody answers, and the main
// window with an empty or a full design.
#pragma once

#include "editor/frm_main.h"
#include "platform/prompter.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <utility>

namespace lorvane::bench {

// Nobody answers: every dialog is cancelled. The notice is handed to
// onModal, which by default closes it at once.
class NoPerson : public Prompter {
public:
    std::function<void(QDialog&)> onModal;

    void runModal(QDialog& dialog) override;
    MessageAnswer message(QWidget*, const MessageRequest&) override { return MessageAnswer::Ok; }
    std::optional<QString> openFile(QWidget*, const FileRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(QWidget*, const FileRequest&) override { return std::nullopt; }
    std::optional<uint32_t> chooseColor(QWidget*, uint32_t) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(QWidget*, const FontChoice&, int) override { return std::nullopt; }
    bool setUpPrinter(QWidget*, QPrinter&, const QString&) override { return false; }
};

// The loaded main window, its settings in a folder of its own. A full design
// has every element slot shown: nine circles, rectangles, lines, triangles and
// text labels, five 1000 x 1000 photos, and all ten path-text slots filled
// with a long text at 56 pt.
class Design {
public:
    // onNotice: what happens to the notice the load shows; by default it closes at once.
    explicit Design(bool full, std::function<void(QDialog&)> onNotice = {});
    ~Design();
    FrmMain& form() { return *form_; }

    void create(int button, int times);
    void select(const QString& item);
    static double dotCount(const PathTextStores& stores);

private:
    void renderPathText(const QString& item, PathTextStores& stores);
    void fill();

    QTemporaryDir settings_;
    NoPerson noPerson_;
    std::unique_ptr<FrmMain> form_;
};

} // namespace lorvane::bench
