#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QPrinter>
#include <QString>
#include <QWidget>

#include "ui/shell/user_prompts.h"

// Answers the program's questions from a script and records what it was asked and told. A
// question without a scripted answer fails the test and is answered as if cancelled.
class ScriptedPrompts : public UserPrompts {
public:
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> openFiles;
    std::deque<std::optional<QString>> saveFiles;
    std::deque<std::optional<int>> memorySizes;
    std::deque<QString> texts;
    std::deque<std::optional<int>> choices;  // the index of the choice, nothing for Cancel
    std::deque<std::optional<int>> numbers;
    std::deque<std::optional<std::vector<korvel::Column>>> listingColumns;
    // The print dialog and the preview answered with a file name have the printer write PDF
    // there (the preview paints its pages into it once); a print dialog answered with nothing
    // is cancelled.
    std::deque<std::optional<QString>> printFiles;
    std::deque<QString> previewFiles;

    // What was asked and told, in order; the windows asked over, the defaults and the details
    // run in step with their boxes.
    std::vector<QString> questions;
    std::vector<const QWidget*> questionWindows;
    std::vector<Answer> questionDefaults;
    std::vector<QString> messages;
    std::vector<QString> messageDetails;
    std::vector<QString> errors;
    std::vector<QString> errorDetails;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::optional<int>> memorySizePresets;
    std::vector<int> memorySizeMaximums;
    std::vector<QString> choiceQuestions;
    std::vector<QStringList> choiceOffers;
    std::vector<QString> numberPrompts;
    std::vector<std::pair<int, int>> numberRanges;
    std::vector<QString> listingTitles;
    std::vector<std::vector<korvel::Column>> listingPresets;
    int aboutBoxes = 0;
    // Runs while a question is open, as the event loop of a real box would; and how many
    // questions were ever open at once.
    std::function<void()> whileAsking;
    int mostQuestionsOpen = 0;

    Answer askYesNoCancel(QWidget* parent, const QString& text, Answer defaultAnswer) override
    {
        questions.push_back(text);
        questionWindows.push_back(parent != nullptr ? parent->window() : nullptr);
        questionDefaults.push_back(defaultAnswer);
        ++m_questionsOpen;
        mostQuestionsOpen = std::max(mostQuestionsOpen, m_questionsOpen);
        if (whileAsking) std::exchange(whileAsking, {})();
        --m_questionsOpen;
        return Next(answers, Answer::Cancel, text);
    }
    void showMessage(QWidget*, const QString& text, const QString& detail) override
    {
        messages.push_back(text);
        messageDetails.push_back(detail);
    }
    void showError(QWidget*, const QString& text, const QString& detail) override
    {
        errors.push_back(text);
        errorDetails.push_back(detail);
    }
    std::optional<QString> chooseFileToOpen(QWidget*, const FileDialogRequest& request) override
    {
        fileRequests.push_back(request);
        return Next(openFiles, std::optional<QString>(), request.title);
    }
    std::optional<QString> chooseFileToSave(QWidget*, const FileDialogRequest& request) override
    {
        fileRequests.push_back(request);
        return Next(saveFiles, std::optional<QString>(), request.title);
    }
    std::optional<int> askMemorySize(QWidget*, std::optional<int> preset, int maximum) override
    {
        memorySizePresets.push_back(preset);
        memorySizeMaximums.push_back(maximum);
        return Next(memorySizes, std::optional<int>(), QStringLiteral("memory size"));
    }
    void showAbout(QWidget*) override { ++aboutBoxes; }
    QString askText(QWidget*, const QString& prompt, const QString& text) override
    {
        return Next(texts, text, prompt);
    }
    std::optional<int> askChoice(QWidget*, const QString& question, const QStringList& offered) override
    {
        choiceQuestions.push_back(question);
        choiceOffers.push_back(offered);
        return Next(choices, std::optional<int>(), question);
    }
    std::optional<int> askNumber(QWidget*, const QString& prompt, int minimum, int maximum) override
    {
        numberPrompts.push_back(prompt);
        numberRanges.emplace_back(minimum, maximum);
        return Next(numbers, std::optional<int>(), prompt);
    }

    std::optional<std::vector<korvel::Column>> askListingColumns(QWidget*, const QString& title,
                                                                 const std::vector<korvel::Column>& chosen) override
    {
        listingTitles.push_back(title);
        listingPresets.push_back(chosen);
        return Next(listingColumns, std::optional<std::vector<korvel::Column>>(), title);
    }
    bool setUpPrinter(QWidget*, QPrinter& printer) override
    {
        const std::optional<QString> file = Next(printFiles, std::optional<QString>(), QStringLiteral("print"));
        if (file) PrintToPdf(printer, *file);
        return file.has_value();
    }
    void showPrintPreview(QWidget*, QPrinter& printer, const std::function<void(QPrinter&)>& paint) override
    {
        PrintToPdf(printer, Next(previewFiles, QString(), QStringLiteral("print preview")));
        paint(printer);
    }

    // Every scripted answer was used.
    [[nodiscard]] bool AllAnswered() const
    {
        return answers.empty() && openFiles.empty() && saveFiles.empty() && memorySizes.empty() && texts.empty() && choices.empty() &&
               numbers.empty() && listingColumns.empty() && printFiles.empty() && previewFiles.empty();
    }

private:
    static void PrintToPdf(QPrinter& printer, const QString& file)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }

    int m_questionsOpen = 0;
    template <typename T>
    static T Next(std::deque<T>& queue, T fallback, const QString& what)
    {
        if (queue.empty()) {
            ADD_FAILURE() << "unscripted prompt: " << what.toStdString();
            return fallback;
        }
        T answer = queue.front();
        queue.pop_front();
        return answer;
    }
};
