/*
 * Runs the files of the corpus directory through the fuzz entry point, in this process and one
 * after another.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "tests/ide/fuzz/fuzz_target.h"

// A finding aborts the process. scripts/fuzz looks for new ones.
TEST(FuzzCorpus, ReplaysWithoutAFinding) {
    const QFileInfoList inputs = QDir(FUZZ_CORPUS).entryInfoList(QDir::Files);
    // An empty or misspelt directory must not count as a pass.
    ASSERT_FALSE(inputs.isEmpty());
    for (const QFileInfo& input : inputs) {
        QFile file(input.filePath());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<size_t>(bytes.size()));
    }
}
