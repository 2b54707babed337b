/*
 * Defines the two answers that prompts pass to their callbacks.
 */
#pragma once

enum DialogueAnswer
{
    AnswerCancel = 0,
    AnswerOkay = 1,
};
