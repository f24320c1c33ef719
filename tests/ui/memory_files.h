#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include <QString>

#include "files/data_file.h"
#include "files/program_file.h"

// Memory image files written the way other programs replace them: a new file renamed over
// the old one. Program comments go to the .RML file beside it, where the editor reads them.
inline korvel::Microprogram ProgramOf(std::initializer_list<const char*> comments)
{
    korvel::Microprogram program;
    std::uint8_t first = 0;
    for (const char* comment : comments) {
        korvel::CommandWord word = korvel::kEmptyCommandWord;
        word[0] = first++;
        program.push_back({korvel::SharedString(comment), word});
    }
    return program;
}

inline QString WriteProgramFile(const QString& path, std::initializer_list<const char*> comments)
{
    EXPECT_TRUE(korvel::SaveProgramFile(path.toStdString(), ProgramOf(comments), korvel::CommentStyle::Old).ok());
    return path;
}

inline QString WriteDataFile(const QString& path, std::vector<std::uint8_t> bytes, int rowWidth = 4)
{
    EXPECT_TRUE(korvel::SaveDataFile(path.toStdString(), korvel::DataImage{std::move(bytes), rowWidth}));
    return path;
}
