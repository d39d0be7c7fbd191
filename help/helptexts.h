#pragma once
// The help screen's pages: their tab captions and their texts, one paragraph a line.
#include <QList>
#include <QString>
#include <QStringList>

struct HelpPage
{
    QString caption;   // the tab's caption
    QStringList lines; // one paragraph each, spacing and trailing blanks included
};

// The five pages in the order of their tabs: getting started, the flight, after the flight, questions and
// what is new in this version.
const QList<HelpPage> &helpPages();
