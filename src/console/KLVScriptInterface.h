#pragma once

#include "console/CommandInterface.h"
#include "console/ConsoleValue.h"

#include <deque>
#include <string>

// The words of a command line still to be evaluated, the next at the front.
using ConsoleWordQueue = std::deque<std::string>;

// The console language: words separated by single spaces, in prefix notation. Each word is a number, a float, a
// point, a string or a command, and a command takes its arguments from the words that follow it, each evaluated in
// turn, so one command's result can be another's argument.
class KLVScriptInterface : public CommandInterface
{
public:
    using CommandInterface::CommandInterface;

    int RunCommand(std::string command) override;
    std::string HighlightCommand(std::string command) override;

    // Evaluates the next expression and takes its words off the queue; Null when the queue is empty.
    ConsoleValue EvaluateNext(ConsoleWordQueue& words);
    static ConsoleValueKind ClassifyWord(const std::string& word);
    // The value of a word that classifies as Number.
    static int ParseNumber(const std::string& word);
    // The leading decimal float of the text (strtod), kept within the float range; NaN gives 0.
    static float ParseFloat(const std::string& text);
    // Cut at every space; empty pieces are words too.
    static ConsoleWordQueue SplitWords(const std::string& line);

    ConsoleValue CommandSet(ConsoleWordQueue& words);
    ConsoleValue CommandCreate(ConsoleWordQueue& words);
    ConsoleValue CommandDelete(ConsoleWordQueue& words);
    ConsoleValue CommandLoad(ConsoleWordQueue& words);
    ConsoleValue CommandReset(ConsoleWordQueue& words);
    ConsoleValue CommandBubble(ConsoleWordQueue& words);
    ConsoleValue CommandQuit(ConsoleWordQueue& words);
};
