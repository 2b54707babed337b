#pragma once

#include <memory>
#include <string>
#include <vector>

class GameSave;

// A save on the save server, with its simulation once that is downloaded or attached. Each copy owns its own
// content. The tags are always kept sorted.
class OnlineSave
{
public:
    // As a list reply describes a save.
    OnlineSave(int id, int date, int scoreUp, int scoreDown, std::string username, std::string name);
    // As a full record describes it.
    OnlineSave(int id, int date, int scoreUp, int scoreDown, int scoreMine, std::string username, std::string name,
               std::string description, bool published, std::vector<std::string> tags);
    OnlineSave(const OnlineSave& other);
    OnlineSave& operator=(const OnlineSave& other);
    OnlineSave(OnlineSave&&) noexcept;
    OnlineSave& operator=(OnlineSave&&) noexcept;
    ~OnlineSave();

    int GetID() const { return ID; }
    void SetID(int value) { ID = value; }
    std::string GetName() const { return Name; }
    void SetName(std::string value) { Name = std::move(value); }
    std::string GetDescription() const { return Description; }
    void SetDescription(std::string value) { Description = std::move(value); }
    bool GetPublished() const { return Published; }
    void SetPublished(bool value) { Published = value; }
    // 0 for no vote, 1 for up.
    int GetScoreMine() const { return ScoreMine; }
    void SetScoreMine(int value) { ScoreMine = value; }
    std::string GetUsername() const { return Username; }
    void SetUsername(std::string value) { Username = std::move(value); }
    int GetScoreUp() const { return ScoreUp; }
    void SetScoreUp(int value) { ScoreUp = value; }
    int GetScoreDown() const { return ScoreDown; }
    void SetScoreDown(int value) { ScoreDown = value; }
    int GetVersion() const { return Version; }
    void SetVersion(int value) { Version = value; }
    std::vector<std::string> GetTags() const { return Tags; }
    void SetTags(std::vector<std::string> list);

    // The record keeps ownership of its content.
    GameSave* GetContent() const { return content.get(); }
    void SetContent(std::unique_ptr<GameSave> save);

    int Date = 0; // Unix time in seconds
    bool Favourite = false;
    int Comments = 0;
    int Views = 0;

private:
    int ID = 0;
    int ScoreUp = 0;
    int ScoreDown = 0;
    int ScoreMine = 0;
    // The reply's "Version": the date argument of the save's thumbnail, record and data requests.
    int Version = 0;
    std::string Username;
    std::string Name;
    std::string Description;
    bool Published = false;
    std::vector<std::string> Tags;
    std::unique_ptr<GameSave> content;
};
