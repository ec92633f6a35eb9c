/*
 * Runs the tool inside the test process and hands back its status and both outputs, and reads
 * whole files for comparison.
 */
#pragma once

#include "Cli.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace zelvorn::cli::test {

// One run of zelvorn-cli in-process: its exit status and what it printed.
struct Outcome {
    int status;
    QString out;
    QString err;
};

inline Outcome runTool(QStringList arguments) {
    arguments.prepend("zelvorn-cli");
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = runCli(arguments, outStream, errStream);
    // Both streams buffer, so they are flushed before the strings are copied.
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

// A file that cannot be opened fails the test and yields an empty array.
inline QByteArray bytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace zelvorn::cli::test
