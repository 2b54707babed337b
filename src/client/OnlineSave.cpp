/*
 * Builds, copies and moves save records, whose content is held by a unique_ptr and therefore has
 * to be cloned explicitly. Copy assignment relies on the copy constructor and the move assignment,
 * and tags pass through SetTags to be sorted.
 */
#include "client/OnlineSave.h"

#include <algorithm>

#include "saves/GameSave.h"

namespace {
std::unique_ptr<GameSave> CopyOf(const GameSave* save)
{
    return save ? std::make_unique<GameSave>(*save) : nullptr;
}
} // namespace

OnlineSave::OnlineSave(int id, int date, int scoreUp, int scoreDown, std::string username, std::string name)
    : Date(date), ID(id), ScoreUp(scoreUp), ScoreDown(scoreDown), Username(std::move(username)), Name(std::move(name))
{}

OnlineSave::OnlineSave(int id, int date, int scoreUp, int scoreDown, int scoreMine, std::string username,
                       std::string name, std::string description, bool published, std::vector<std::string> tags)
    : Date(date), ID(id), ScoreUp(scoreUp), ScoreDown(scoreDown), ScoreMine(scoreMine), Username(std::move(username)),
      Name(std::move(name)), Description(std::move(description)), Published(published)
{
    SetTags(std::move(tags));
}

// Members are listed by hand, so a new field must be added here too, or copies would silently hold
// its default.
OnlineSave::OnlineSave(const OnlineSave& other)
    : Date(other.Date), Favourite(other.Favourite), Comments(other.Comments), Views(other.Views), ID(other.ID),
      ScoreUp(other.ScoreUp), ScoreDown(other.ScoreDown), ScoreMine(other.ScoreMine), Version(other.Version),
      Username(other.Username), Name(other.Name), Description(other.Description), Published(other.Published),
      Tags(other.Tags), content(CopyOf(other.content.get()))
{}

OnlineSave& OnlineSave::operator=(const OnlineSave& other)
{
    if (this != &other) {
        // The copy is made first: if it throws, this record is unchanged.
        OnlineSave copy(other);
        *this = std::move(copy);
    }
    return *this;
}

OnlineSave::OnlineSave(OnlineSave&&) noexcept = default;
OnlineSave& OnlineSave::operator=(OnlineSave&&) noexcept = default;
// Defaulted here, where GameSave is complete, as unique_ptr needs that to delete it.
OnlineSave::~OnlineSave() = default;

void OnlineSave::SetTags(std::vector<std::string> list)
{
    std::sort(list.begin(), list.end());
    Tags = std::move(list);
}

void OnlineSave::SetContent(std::unique_ptr<GameSave> save)
{
    // The former content is destroyed, so pointers obtained earlier from GetContent become
    // invalid.
    content = std::move(save);
}
