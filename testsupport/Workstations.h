#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace nv::test {

// Workstations of one test as processes of their own: copies of this test
// program, each running the current test case alone. The test case asks
// workstationNumber() first; in a copy it plays workstation 1..n on the files
// the test names, and its assertions decide its exit code.

// 0 in the test itself, the workstation's number in a copy.
int workstationNumber();
// A value the test handed to its workstations (empty when none).
QString workstationValue(const QString& name);
// In a copy: tells the test it reached its next meeting point and waits
// until every copy has (or has ended), so that all go on from there together.
// Up to four meetings; nothing in the test itself.
void waitForTheOtherWorkstations();

struct WorkstationsRun {
    int count = 2;
    QHash<QString, QString> values;
    // Every copy on one processor, sharing it with this many processes that
    // only spin: the machine of the copies is fully loaded.
    bool oneProcessor = false;
    int spinners = 0;
    // The bound on the whole run; a copy still running then is killed.
    int limitMs = 60000;
};

struct WorkstationEnd {
    bool finished = false;  // false: killed at the bound
    int exitCode = -1;
    QString output;
};

// Runs the copies to their end and answers how each ended, in order.
QList<WorkstationEnd> runWorkstations(const WorkstationsRun& run);
// Each copy's end and output, for a failure message.
QString describe(const QList<WorkstationEnd>& ends);

}  // namespace nv::test
